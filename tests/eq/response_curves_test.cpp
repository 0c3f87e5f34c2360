#include "eq/response_curves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "eq/graph/graph_state.h"
#include "model/value_tables.h"

namespace korvel {
namespace {

const GraphGeometry& g = kGraphGeometry;

bool IsFlat(std::span<const double> curve) {
  return std::all_of(curve.begin(), curve.end(), [](double v) { return v == 0.0; });
}

int PeakColumn(std::span<const double> curve) {
  return std::max_element(curve.begin(), curve.end()) - curve.begin() + g.FirstColumn();
}

// Settings whose every curve differs from flat: boosted bands, crossovers
// inside the plot, channel gains.
DspSettings Shaped() {
  DspSettings s;
  for (int b = 0; b < kBandCount; ++b) {
    s.bandType[b] = b % 3;
    s.bandPeqGainIndex[b] = s.bandShelfGainIndex[b] = 130 + b;
    s.bandQIndex[b] = b;
  }
  for (int c = 0; c < kChannelCount; ++c) {
    s.hpfFreqIndex[c] = 40 + c;
    s.lpfFreqIndex[c] = 200 - c;
    s.hpfType[c] = c;
    s.lpfType[c] = 11 - c;
    s.gainIndex[c] = 100 + c;
  }
  return s;
}

TEST(ResponseCurves, StartFlatAndTheTotalAddsTheChannelGain) {
  ResponseCurves curves;
  for (int i = 0; i < kCurveCount; ++i) EXPECT_TRUE(IsFlat(curves.Curve(i))) << i;
  DspSettings s;
  s.gainIndex[3] = 150;  // +3.0 dB
  EXPECT_EQ(curves.ChannelLevelAt(3, 42, s), 3.0);
  EXPECT_EQ(curves.ChannelLevelAt(3, 930, s), 3.0);
  EXPECT_EQ(curves.ChannelLevelAt(2, 500, s), 0.0);
}

// A dragged point draws where it stands: a 1000 Hz band whose point sits at
// x = 555 peaks there (996.7 Hz), and moving only the point moves the peak.
TEST(ResponseCurves, BandCurveFollowsItsPointNotItsTableValues) {
  ResponseCurves curves;
  DspSettings s;
  s.bandFreqIndex[0] = 136;
  s.bandPeqGainIndex[0] = 150;
  GraphPoints points = StartupGraphPoints();
  points[0] = {555, 58};
  curves.ComputeBandCurve(0, s, points);
  EXPECT_EQ(PeakColumn(curves.Curve(0)), 555);
  points[0].x = 600;
  curves.ComputeBandCurve(0, s, points);
  EXPECT_EQ(PeakColumn(curves.Curve(0)), 600);
  points[0].y = 86;  // the 0 dB row: flat, whatever the table gain says
  curves.ComputeBandCurve(0, s, points);
  EXPECT_LT(*std::max_element(curves.Curve(0).begin(), curves.Curve(0).end()), 1e-12);
}

// Each recompute touches its own curve only; the channel total is the sum
// of the channel's ten curves and its gain.
TEST(ResponseCurves, RecomputesOneCurveAndSumsTheChannel) {
  const DspSettings s = Shaped();
  GraphPoints points = StartupGraphPoints();
  points[BandIndexOf(1, 2)] = BandPoint(g, s, BandIndexOf(1, 2));
  ResponseCurves curves;
  curves.ComputeBandCurve(BandIndexOf(1, 2), s, points);
  curves.ComputeHighPassCurve(1, s);
  curves.ComputeLowPassCurve(1, s);
  for (int i = 0; i < kCurveCount; ++i) {
    const bool computed = i == BandIndexOf(1, 2) || i == HighPassCurve(1) || i == LowPassCurve(1);
    EXPECT_EQ(IsFlat(curves.Curve(i)), !computed) << i;
  }
  for (int t : {42, 300, 930}) {
    const std::size_t i = t - g.FirstColumn();
    const double sum = curves.Curve(BandIndexOf(1, 2))[i] + curves.Curve(HighPassCurve(1))[i] +
                       curves.Curve(LowPassCurve(1))[i] + ChannelGainTable[s.gainIndex[1]];
    EXPECT_DOUBLE_EQ(curves.ChannelLevelAt(1, t, s), sum) << t;
    EXPECT_EQ(curves.ChannelLevelAt(0, t, s), ChannelGainTable[s.gainIndex[0]]);
  }
}

TEST(RecomputeAfterImage, PlacesEveryPointComputesEveryCurveAndEndsOnTheLast) {
  const DspSettings s = Shaped();
  GraphState state;
  ResponseCurves curves;
  RecomputeAfterImage(state, curves, s);
  EXPECT_EQ(state.selectedBand, 47);
  EXPECT_EQ(state.selectedCrossoverChannel, 5);

  ResponseCurves expected;
  for (int b = 0; b < kBandCount; ++b) {
    EXPECT_EQ(state.points[b], BandPoint(g, s, b)) << b;
    expected.ComputeBandCurve(b, s, state.points);
  }
  for (int c = 0; c < kChannelCount; ++c) {
    expected.ComputeHighPassCurve(c, s);
    expected.ComputeLowPassCurve(c, s);
  }
  for (int i = 0; i < kCurveCount; ++i) {
    EXPECT_FALSE(IsFlat(curves.Curve(i))) << i;
    EXPECT_TRUE(std::ranges::equal(curves.Curve(i), expected.Curve(i))) << i;
  }
}

// A low shelf keeps its own gain: +6.0 dB stored for PEQ does not lift it.
TEST(RecomputeAfterImage, ShelfBandUsesTheShelfGain) {
  DspSettings s;
  s.bandType[5] = 1;
  s.bandPeqGainIndex[5] = 150;
  s.bandShelfGainIndex[5] = 120;
  GraphState state;
  ResponseCurves curves;
  RecomputeAfterImage(state, curves, s);
  EXPECT_EQ(state.points[5].y, 86);
  EXPECT_TRUE(IsFlat(curves.Curve(5)));
}

}  // namespace
}  // namespace korvel
