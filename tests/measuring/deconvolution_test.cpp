/*
 * Sends simulated recordings through Deconvolve and, where it accepts them, through
 * FrequencyResponse, and compares the levels with what the simulated room must give. Recorded
 * plays a plan's sweep through a delay, filters, gain, noise and an offset, so the right answer is
 * known without a sound card. The measuring tests give one and the same plan to all three calls,
 * since the recording's length and the band both follow from it. Faulty recordings share one
 * parameterised test that checks the kind of fault and its words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "measuring/frequency_response.h"
#include "measuring/impulse_response.h"
#include "measuring/recording_fault.h"
#include "synthetic_room.h"

namespace korvel {
namespace {

// Compares magnitudes, so a peak of inverted polarity counts too. Of equal peaks the first wins,
// and an empty response gives 0.
std::size_t PeakAt(const ImpulseResponse& ir) {
  return static_cast<std::size_t>(
      std::max_element(ir.samples.begin(), ir.samples.end(),
                       [](double a, double b) { return std::abs(a) < std::abs(b); }) -
      ir.samples.begin());
}

// The largest difference from `expected` between 30 Hz and 16 kHz.
template <class Expected>
double WorstError(const Measurement& response, Expected expected) {
  // Stays 0 when no point of the response lies within the limits.
  double worst = 0;
  for (std::size_t i = 0; i < response.frequencies.size(); ++i) {
    const double hz = response.frequencies[i];
    // The outermost parts of the 20 Hz to 20 kHz band are left out, so the tests' error limits do
    // not apply there.
    if (hz < 30 || hz > 16000) continue;
    worst = std::max(worst, std::abs(response.levels[i] - expected(hz)));
  }
  return worst;
}

TEST(Deconvolution, AWireReadsZeroDecibelsWithItsPeakAtTheDelay) {
  const SweepPlan plan = ShortPlan();
  // 960 samples are 20 ms at 48 kHz. The delay is a whole number of samples, so the peak falls on
  // one sample and not between two.
  const auto ir = Deconvolve(plan, {Recorded(plan, {.delaySamples = 960})});
  ASSERT_TRUE(ir.ok()) << ir.failure().reason;
  EXPECT_EQ(PeakAt(*ir), 960u);
  const Measurement response = FrequencyResponse(*ir, plan, Smoothing::None);
  EXPECT_LT(WorstError(response, [](double) { return 0.0; }), 0.05);
  EXPECT_DOUBLE_EQ(response.frequencies.front(), 20);
  // From 20 Hz to 20 kHz is 478.4 steps of 1/48 octave, so the last point is not on that grid: it
  // is the band's end itself.
  EXPECT_DOUBLE_EQ(response.frequencies.back(), 20000);
  // Index 48 is one octave up: 20 * 2^(48/48) = 40 Hz.
  EXPECT_NEAR(response.frequencies[48], 40, 1e-9);  // 1/48 octave
}

TEST(Deconvolution, AConstantOffsetChangesNothing) {
  const SweepPlan plan = ShortPlan();
  // The offset is added to every sample, the tail's included; the error limit is the same as for
  // the wire without it.
  const auto ir = Deconvolve(plan, {Recorded(plan, {.delaySamples = 960, .offset = 0.05})});
  ASSERT_TRUE(ir.ok()) << ir.failure().reason;
  EXPECT_LT(WorstError(FrequencyResponse(*ir, plan, Smoothing::None), [](double) { return 0.0; }),
            0.05);
}

TEST(Deconvolution, AKnownFilterIsMeasuredWithinHalfADecibel) {
  const SweepPlan plan = ShortPlan(2);
  const std::vector<Biquad> filters = {Biquad::Peaking(80, 6, 4), Biquad::LowPass(2000),
                                       Biquad::Peaking(5000, -8, 2)};
  const auto ir = Deconvolve(plan, {Recorded(plan, {.delaySamples = 300, .filters = filters})});
  ASSERT_TRUE(ir.ok()) << ir.failure().reason;
  const Measurement response = FrequencyResponse(*ir, plan, Smoothing::None);
  EXPECT_LT(WorstError(response,
                       [&](double hz) {
                         double level = 0;
                         // The room runs the filters one after another, so their gains multiply
                         // and their levels in dB add up.
                         for (const Biquad& filter : filters) level += filter.LevelDb(hz);
                         return level;
                       }),
            0.5);
}

TEST(Deconvolution, AveragingTakesLowersTheNoise) {
  const SweepPlan plan = ShortPlan();
  std::vector<std::vector<float>> takes;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    // Each take needs a seed of its own: with equal seeds the noise would be the same in all takes
    // and averaging would not lower it.
    takes.push_back(Recorded(plan, {.delaySamples = 100, .noiseRms = 0.02, .seed = seed}));
  }
  // The root mean square of the levels in dB. The room is a plain wire at 0 dB, so whatever is
  // left comes from the noise. ASSERT_TRUE cannot be used in here, because it returns without a
  // value.
  const auto deviation = [&](const std::vector<std::vector<float>>& used) {
    const auto ir = Deconvolve(plan, used);
    EXPECT_TRUE(ir.ok());
    const Measurement response = FrequencyResponse(*ir, plan, Smoothing::None);
    double sum = 0;
    for (const double level : response.levels) sum += level * level;
    return std::sqrt(sum / static_cast<double>(response.levels.size()));
  };
  const double one = deviation({takes[0]});
  const double four = deviation(takes);
  // Four takes: half the noise's amplitude.
  EXPECT_LT(four, 0.7 * one);
  // Keeps the comparison above meaningful: the noise must show clearly in a single take before a
  // lower figure for four says anything.
  EXPECT_GT(one, 0.01);
}

// One faulty input. The name becomes part of the test's name, so it must be unique and hold only
// letters and digits; words is a fragment that the failure's reason must contain.
struct BadRecording {
  const char* name;
  RecordingFault fault;
  std::vector<std::vector<float>> takes;
  const char* words;
};

class DeconvolutionFails : public testing::TestWithParam<BadRecording> {};

TEST_P(DeconvolutionFails, InWordsWithTheKindOfFault) {
  // The plan must equal the one kGood was recorded with, or the altered copies would also differ
  // in length from what the plan expects.
  const auto ir = Deconvolve(ShortPlan(), GetParam().takes);
  ASSERT_FALSE(ir.ok());
  EXPECT_TRUE(IsFault(ir.failure().code, GetParam().fault)) << ir.failure().code;
  EXPECT_NE(ir.failure().reason.find(GetParam().words), std::string::npos) << ir.failure().reason;
}

// Takes the samples by value, so kGood itself stays intact for the other cases. The index is not
// checked and must lie within the samples.
std::vector<float> With(std::vector<float> samples, std::size_t at, float value) {
  samples[at] = value;
  return samples;
}

// Both constants are initialised in the order they stand here, so kGood must stay above kFrames,
// which reads its size.
const std::vector<float> kGood = Recorded(ShortPlan(), {.delaySamples = 10});
const std::size_t kFrames = kGood.size();

// The cases sit close to the limit: one sample at full scale is clipping, one frame less is too
// short, and one NaN or infinite sample spoils the take. With gain 0 only noise is left, which
// counts as silence although no sample needs to be zero.
INSTANTIATE_TEST_SUITE_P(
    Recordings, DeconvolutionFails,
    testing::Values(
        BadRecording{
            "Silent", RecordingFault::Silent, {std::vector<float>(kFrames)}, "No sound came back"},
        BadRecording{"NoiseOnly",
                     RecordingFault::Silent,
                     {Recorded(ShortPlan(), {.gain = 0, .noiseRms = 0.01})},
                     "No sound came back"},
        BadRecording{
            "Clipped", RecordingFault::Clipped, {With(kGood, 5000, 1.0f)}, "The recording clipped"},
        BadRecording{"TooShort",
                     RecordingFault::TooShort,
                     {std::vector<float>(kGood.begin(), kGood.end() - 1)},
                     "too short"},
        BadRecording{
            "NotANumber", RecordingFault::NotANumber, {With(kGood, 7, NAN)}, "not numbers"},
        BadRecording{
            "Infinite", RecordingFault::NotANumber, {With(kGood, 7, INFINITY)}, "not numbers"},
        BadRecording{"NoTake", RecordingFault::BadTakes, {}, "No recording"},
        BadRecording{"TakesDiffer",
                     RecordingFault::BadTakes,
                     {kGood, std::vector<float>(kGood.begin(), kGood.end() - 1)},
                     "differ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Deconvolution, APlanOutOfRangeFailsInWords) {
  SweepPlan plan = ShortPlan();
  // The recording is a good one, so only the plan can be the cause of the failure.
  plan.seconds = 0;
  const auto ir = Deconvolve(plan, {kGood});
  ASSERT_FALSE(ir.ok());
  EXPECT_TRUE(IsFault(ir.failure().code, RecordingFault::BadPlan));
}

}  // namespace
}  // namespace korvel
