/*
 * Checks the levels FrequencyResponse derives from an impulse response, and the calibration that
 * is subtracted from them. The smoothing tests compute the expected level from the filter's own
 * formula and compare it with a simulated recording that went through Deconvolve. Reading a
 * calibration and applying it are tested apart, so a fault in one does not hide in the other.
 */
#include "measuring/frequency_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "synthetic_room.h"

namespace korvel {
namespace {

// The level of the point `octaves` above 20 Hz (a whole number of 48ths).
double LevelAt(const Measurement& response, double octaves) {
  // 5.5 octaves are point 5.5 * 48 = 264. The frequency is checked as well, so a changed grid
  // shows up as such and not as a wrong level.
  const auto point = static_cast<std::size_t>(std::lround(octaves * 48));
  EXPECT_NEAR(response.frequencies.at(point), 20 * std::exp2(octaves), 1e-9);
  return response.levels.at(point);
}

// The filter's power averaged over linear frequency across the fraction.
double SmoothedLevel(const Biquad& filter, double hz, double octaves) {
  // The fraction is centred on a logarithmic scale: a third of an octave around 905 Hz runs from
  // about 806 to 1016 Hz.
  const double low = hz * std::exp2(-octaves / 2), high = hz * std::exp2(octaves / 2);
  double sum = 0;
  constexpr int kSteps = 2000;
  for (int i = 0; i < kSteps; ++i) {
    // Takes the middle of each of 2000 equally wide slices. The levels are turned into power
    // first, because a mean of decibels is not the level of the mean power.
    sum += std::pow(10.0, filter.LevelDb(low + (high - low) * (i + 0.5) / kSteps) / 10);
  }
  return 10 * std::log10(sum / kSteps);
}

// The second value is the smoothing's width in octaves, 0 for none.
class Smoothed : public testing::TestWithParam<std::pair<Smoothing, double>> {};

TEST_P(Smoothed, IsThePowerAverageOverTheOctaveFraction) {
  const auto [smoothing, octaves] = GetParam();
  const SweepPlan plan = ShortPlan();
  // A narrow peak at 20 Hz * 2^5.5 (905 Hz), a point of the response.
  const double peakHz = 20 * std::exp2(5.5), aboveHz = 20 * std::exp2(7.5);
  const Biquad peak = Biquad::Peaking(peakHz, 12, 8);
  const auto ir = Deconvolve(plan, {Recorded(plan, {.delaySamples = 50, .filters = {peak}})});
  ASSERT_TRUE(ir.ok());
  const Measurement response = FrequencyResponse(*ir, plan, smoothing);
  // Without smoothing the peak must keep its full 12 dB; any fraction lowers it, since the quieter
  // sides enter the average.
  const double expected =
      octaves == 0 ? peak.LevelDb(peakHz) : SmoothedLevel(peak, peakHz, octaves);
  EXPECT_NEAR(LevelAt(response, 5.5), expected, 0.1);
  // Two octaves above the peak the filter is nearly flat. The tiny minimum width stands for no
  // smoothing and gives practically the level at the point itself.
  EXPECT_NEAR(LevelAt(response, 7.5), SmoothedLevel(peak, aboveHz, std::max(octaves, 1e-6)), 0.1);

  // A wire stays flat under every smoothing, to the band's ends.
  const auto wire = Deconvolve(plan, {Recorded(plan, {.delaySamples = 50})});
  ASSERT_TRUE(wire.ok());
  const Measurement flat = FrequencyResponse(*wire, plan, smoothing);
  // At 0 octaves, which is 20 Hz, half of the smoothing's width lies below the band.
  for (const double octaves : {0.0, 0.5, 5.0, 9.5}) EXPECT_NEAR(LevelAt(flat, octaves), 0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Fractions, Smoothed,
                         testing::Values(std::pair{Smoothing::None, 0.0},
                                         std::pair{Smoothing::Twelfth, 1.0 / 12},
                                         std::pair{Smoothing::Sixth, 1.0 / 6},
                                         std::pair{Smoothing::Third, 1.0 / 3}));

TEST(FrequencyResponse, OfAnEmptyOrOneSampleResponse) {
  EXPECT_TRUE(FrequencyResponse({}, ShortPlan(), Smoothing::Third).frequencies.empty());
  // A single sample of 1 has the same magnitude at every frequency, hence 0 dB throughout.
  const Measurement unit = FrequencyResponse({.samples = {1.0}}, ShortPlan(), Smoothing::Third);
  ASSERT_FALSE(unit.levels.empty());
  for (const double level : unit.levels) ASSERT_NEAR(level, 0, 1e-9);
}

TEST(Calibration, ReadsCommentsOfEitherKindAndQuotedHeaders) {
  const auto calibration = ParseCalibration(
      "\"Sens Factor =-1.2dB, SERNO: 123\"\r\n* made by hand\r\n# another comment\r\n"
      "100 1.0\r\n\r\n1000\t3.0\r\n");
  ASSERT_TRUE(calibration.ok()) << calibration.failure().reason;
  EXPECT_EQ(calibration->frequencies, (std::vector<double>{100, 1000}));
  EXPECT_EQ(calibration->levels, (std::vector<double>{1, 3}));
}

TEST(Calibration, ReadsUtf16) {
  // The text "100 1" and a line end in little-endian UTF-16 behind its byte order mark. The length
  // is given because the string would otherwise end at the first zero byte, and the pieces are
  // separate so that a zero escape does not swallow the digit 0 after it.
  const std::string utf16(
      "\xFF\xFE"
      "1\0"
      "0\0"
      "0\0"
      " \0"
      "1\0"
      "\n\0",
      14);
  const auto calibration = ParseCalibration(utf16);
  ASSERT_TRUE(calibration.ok()) << calibration.failure().reason;
  EXPECT_EQ(calibration->levels, (std::vector<double>{1}));
}

TEST(Calibration, IsSubtractedOnLogFrequencyAndHeldFlatBeyondItsEnds) {
  const Measurement calibration{{100, 1000}, {1, 3}};
  // The middle frequency, about 316 Hz, is halfway between 100 and 1000 on a log scale, so the
  // correction there is (1 + 3) / 2 = 2. At 20 kHz the last value holds: 10 - 3 = 7.
  Measurement response{{20, 100, std::sqrt(100.0 * 1000), 1000, 20000}, {0, 0, 0, 0, 10}};
  ApplyCalibration(response, calibration);
  const std::vector<double> expected = {-1, -1, -2, -3, 7};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(response.levels[i], expected[i], 1e-12) << i;
  }
}

TEST(Calibration, ADamagedOrHugeFileFailsInWords) {
  // The comment counts as a line, so the damaged one is the third.
  const auto damaged = ParseCalibration("# mic\n100 1\nnot a number\n");
  ASSERT_FALSE(damaged.ok());
  EXPECT_NE(damaged.failure().reason.find("line 3"), std::string::npos) << damaged.failure().reason;
  EXPECT_FALSE(ParseCalibration("# only comments\n").ok());
  EXPECT_FALSE(ParseCalibration("1000 1\n100 2\n").ok());  // falling frequencies
  // One byte over the limit is enough to be refused.
  const auto huge = ParseCalibration(std::string(kCalibrationFileMaxBytes + 1, '#'));
  ASSERT_FALSE(huge.ok());
  EXPECT_NE(huge.failure().reason.find("not a calibration file"), std::string::npos);
}

}  // namespace
}  // namespace korvel
