// The windowed program maps no FFTW until something measures: the FFT is a
// part of its own, loaded by the first measurement.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/program.h"
#include "measuring/real_fft.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find("/" + library) != std::string::npos) return true;
  }
  return false;
}

TEST(FftPart, TheProgramMapsNoFftwUntilAMeasurementLoadsIt) {
  ScriptedDialogs dialogs;
  Program program(dialogs, nullptr);
  ASSERT_TRUE(program.Start());
  EXPECT_FALSE(Mapped("libkorvel_fft"));
  EXPECT_FALSE(Mapped("libfftw3"));

  // What a measurement does before it sounds.
  const auto loaded = LoadFft();
  ASSERT_TRUE(loaded) << loaded.failure().reason;
  EXPECT_TRUE(Mapped("libkorvel_fft"));
  EXPECT_TRUE(Mapped("libfftw3"));
}

}  // namespace
}  // namespace korvel
