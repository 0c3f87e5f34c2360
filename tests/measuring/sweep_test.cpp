/*
 * Checks the samples MakeSweep produces from a plan, the band they cover, and the limits
 * CheckSweepPlan sets. The refused plans each change the defaults just enough to break one limit,
 * and their reason must name it.
 */
#include "measuring/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "measuring/recording_fault.h"

namespace korvel {
namespace {

TEST(Sweep, PeaksAtThePlansLevelAndFadesInAndOut) {
  SweepPlan plan;
  plan.seconds = 2;
  plan.levelDb = -12;
  const std::vector<float> sweep = MakeSweep(plan);
  // 2 s at the default 48000 samples per second.
  ASSERT_EQ(sweep.size(), 96000u);
  float peak = 0;
  for (const float sample : sweep) peak = std::max(peak, std::abs(sample));
  // -12 dB is a peak of about 0.251 of full scale.
  EXPECT_NEAR(20 * std::log10(peak), -12, 0.01);
  EXPECT_LT(std::abs(sweep.front()), 1e-6);
  EXPECT_LT(std::abs(sweep.back()), 1e-3);
  // Faded below the band, at full level within it.
  const SweptBand band = SweptBandOf(plan);
  // The sweep reaches beyond the plan's band at both ends, which leaves room for the fades outside
  // it, yet it must stay below half the sample rate.
  EXPECT_LT(band.lowHz, plan.startHz);
  EXPECT_GT(band.highHz, plan.endHz);
  EXPECT_LT(band.highHz, plan.sampleRate / 2.0);
  EXPECT_GT(SweepTailFrames(plan), 9600u);  // room decay and the card's offset
}

struct OutOfRange {
  const char* name;
  SweepPlan plan;
  const char* words;
};

class SweepPlanCheck : public testing::TestWithParam<OutOfRange> {};

TEST_P(SweepPlanCheck, SaysTheLimitInWords) {
  const auto checked = CheckSweepPlan(GetParam().plan);
  ASSERT_FALSE(checked.ok());
  EXPECT_TRUE(IsFault(checked.failure().code, RecordingFault::BadPlan));
  EXPECT_NE(checked.failure().reason.find(GetParam().words), std::string::npos)
      << checked.failure().reason;
}

// NaN compares false with both limits, so a check for "below 1 or above 10" alone would let it
// pass. An end of 23000 Hz is still below half the rate, 24000 Hz, but above the limit of 21600
// Hz. From 1000 to 1500 Hz is a ratio of 1.5, where an octave needs 2.
INSTANTIATE_TEST_SUITE_P(
    Plans, SweepPlanCheck,
    testing::Values(OutOfRange{"TooShort", {.seconds = 0.5}, "1 to 10 s, not 0.5 s"},
                    OutOfRange{"TooLong", {.seconds = 11}, "1 to 10 s"},
                    OutOfRange{"NotANumber", {.seconds = NAN}, "1 to 10 s"},
                    OutOfRange{"AboveFullScale", {.levelDb = 1}, "-60 to 0 dBFS"},
                    OutOfRange{"EndAboveNyquist", {.endHz = 23000}, "at most 21600 Hz"},
                    OutOfRange{"StartTooLow", {.startHz = 2}, "10 Hz or above"},
                    OutOfRange{"LessThanAnOctave", {.startHz = 1000, .endHz = 1500}, "octave"},
                    OutOfRange{"Rate", {.sampleRate = 0}, "sample rate"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limits themselves are allowed: 1 and 10 s, 0 and -60 dBFS.
TEST(SweepPlanCheck, AcceptsTheDefaultsAndTheEnds) {
  EXPECT_TRUE(CheckSweepPlan({}).ok());
  EXPECT_TRUE(CheckSweepPlan({.seconds = 1, .levelDb = 0}).ok());
  EXPECT_TRUE(CheckSweepPlan({.seconds = 10, .levelDb = -60}).ok());
}

}  // namespace
}  // namespace korvel
