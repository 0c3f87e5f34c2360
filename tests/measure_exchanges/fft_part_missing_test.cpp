// A program without its FFT part (this test runs from a copy out of the
// build tree, where no part is): measuring says so in words, before
// anything sounds, and nothing crashes.

#include <gtest/gtest.h>

#include "measure_exchanges/measurer_rig.h"
#include "measuring/impulse_response.h"
#include "measuring/real_fft.h"
#include "measuring/recording_fault.h"

namespace korvel {
namespace {

using NoFftPartTest = MeasurerRig;

TEST_F(NoFftPartTest, AMeasurementSaysWhichPartIsMissingBeforeAnythingSounds) {
  ASSERT_TRUE(Connect());
  const auto result = MeasureOnce(Request(2));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.failure().code, static_cast<int>(MeasureFailure::MissingPart));
  EXPECT_NE(result.failure().reason.find(
                "The FFT part of the program could not be loaded: libkorvel_fft.so is in none of"),
            std::string::npos)
      << result.failure().reason;
  EXPECT_TRUE(card.mutesAtStart.empty());
  EXPECT_FALSE(link.busy().busy());
}

TEST(NoFftPart, TheDeconvolutionFailsInWordsAndTheTransformsGiveZeros) {
  SweepPlan plan;
  plan.seconds = 1;
  const auto response = Deconvolve(plan, {std::vector<float>(96000, 0.5f)});
  ASSERT_FALSE(response);
  EXPECT_EQ(response.failure().code, static_cast<int>(RecordingFault::MissingPart));
  EXPECT_EQ(response.failure().reason, LoadFft().failure().reason);
  EXPECT_EQ(RealSpectrum(std::vector<double>{1, 2, 3}, 4), std::vector<std::complex<double>>(3));
  EXPECT_EQ(RealSamples(std::vector<std::complex<double>>{1, 2, 3}, 4), std::vector<double>(4));
}

}  // namespace
}  // namespace korvel
