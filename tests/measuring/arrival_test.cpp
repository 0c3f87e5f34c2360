#include "measuring/arrival.h"

#include <gtest/gtest.h>

#include "synthetic_room.h"

namespace korvel {
namespace {

constexpr double kMsPerSample = 1000.0 / 48000;

double MeasuredArrivalSamples(const Room& room) {
  const SweepPlan plan = ShortPlan();
  const auto ir = Deconvolve(plan, {Recorded(plan, room)});
  EXPECT_TRUE(ir.ok()) << ir.failure().reason;
  return ir.ok() ? ArrivalMs(*ir) / kMsPerSample : 0;
}

TEST(Arrival, APureDelayIsFoundToATenthOfASample) {
  for (const double delay : {240.37, 960.37, 1440.5, 2000.9}) {
    EXPECT_NEAR(MeasuredArrivalSamples({.delaySamples = delay}), delay, 0.1) << delay;
  }
}

TEST(Arrival, TheSameDriverAtDifferentDelaysDiffersByTheDelays) {
  const std::vector<Biquad> woofer = {Biquad::Peaking(80, 6, 4), Biquad::LowPass(300)};
  const double near = MeasuredArrivalSamples({.delaySamples = 1000, .filters = woofer});
  const double far = MeasuredArrivalSamples({.delaySamples = 1072.6, .filters = woofer});
  EXPECT_NEAR(far - near, 72.6, 1);
}

// A woofer, a mid and a tweeter whose filters differ, at different
// distances: their onsets differ as their distances do, whatever delay
// their filters' own phase adds. The woofer and the mid are band-passes.
TEST(Arrival, DriversWhoseFiltersDifferArriveAsTheirDistancesSay) {
  const double woofer =
      MeasuredArrivalSamples({.delaySamples = 153.6,
                              .filters = {Biquad::HighPass(42), Biquad::Peaking(95, 4, 2),
                                          Biquad::Peaking(700, 3, 4), Biquad::LowPass(1800)}});
  const double mid =
      MeasuredArrivalSamples({.delaySamples = 115.2,
                              .filters = {Biquad::HighPass(300), Biquad::HighPass(300),
                                          Biquad::LowPass(3000), Biquad::LowPass(3000)}});
  const double tweeter = MeasuredArrivalSamples(
      {.delaySamples = 81.6, .filters = {Biquad::HighPass(3000), Biquad::HighPass(3000)}});
  EXPECT_NEAR(woofer - mid, 38.4, 1);
  EXPECT_NEAR(woofer - tweeter, 72, 1);
  EXPECT_NEAR(mid - tweeter, 33.6, 1);
}

// The noise is read where the sound has died away; bins it drowns are not
// read at all.
TEST(Arrival, NoiseDoesNotPullTheOnsetAway) {
  const double delay = 1050.7;
  EXPECT_NEAR(MeasuredArrivalSamples({.delaySamples = delay,
                                      .filters = {Biquad::HighPass(3000), Biquad::HighPass(3000)},
                                      .noiseRms = 0.01}),
              delay, 1);
}

// Responses no deconvolution gives, as a caller might still hand over.
TEST(Arrival, ShortOrEmptyResponsesGiveAnAnswerWithoutFailing) {
  EXPECT_EQ(ArrivalMs({}), 0);
  EXPECT_EQ(ArrivalMs({.samples = std::vector<double>(1000, 0.0)}), 0);
  EXPECT_NEAR(ArrivalMs({.samples = {1.0}}) / kMsPerSample, 0, 0.1);
  std::vector<double> click(100, 0.0);
  click[10] = 1;
  EXPECT_NEAR(ArrivalMs({.samples = click}) / kMsPerSample, 10, 0.1);
}

}  // namespace
}  // namespace korvel
