// The windowed program maps no FFTW until something measures: the FFT is a
// part of its own, loaded by the first measurement.

#include <gtest/gtest.h>

#include "app/program.h"
#include "measuring/real_fft.h"
#include "support/mapped_libraries.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

std::string FftMapped() { return LibrariesMapped({"libkorvel_fft", "libfftw3"}); }

TEST(FftPart, TheProgramMapsNoFftwUntilAMeasurementLoadsIt) {
  ScriptedDialogs dialogs;
  Program program(dialogs, nullptr);
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(FftMapped(), "");

  // What a measurement does before it sounds.
  const auto loaded = LoadFft();
  ASSERT_TRUE(loaded) << loaded.failure().reason;
  EXPECT_EQ(FftMapped(), "libkorvel_fft\nlibfftw3\n");
}

}  // namespace
}  // namespace korvel
