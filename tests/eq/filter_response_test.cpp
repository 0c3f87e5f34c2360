#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "eq/band_filter.h"
#include "eq/biquad_section.h"
#include "eq/crossover_filter.h"
#include "eq/graph/graph_points.h"
#include "eq/response_curves.h"
#include "model/value_tables.h"

namespace korvel {
namespace {

const GraphGeometry& g = kGraphGeometry;
constexpr int kBand = BandIndexOf(2, 3);  // Out 1, band 4
constexpr int k1000Hz = 136;

// The level curve of one band of Out 1, placed from its table values.
struct BandCase {
  int type;
  int gainIndex;
  int qIndex = 4;
};

std::span<const double> BandCurve(ResponseCurves& curves, DspSettings& s, const BandCase& c,
                                  int frequencyIndex = k1000Hz) {
  s.bandType[kBand] = c.type;
  s.bandFreqIndex[kBand] = frequencyIndex;
  s.SetActiveBandGain(kBand, c.gainIndex);
  s.bandQIndex[kBand] = c.qIndex;
  GraphPoints points = StartupGraphPoints();
  points[kBand] = BandPoint(g, s, kBand);
  curves.ComputeBandCurve(kBand, s, points);
  return curves.Curve(kBand);
}

double LevelAtColumn(std::span<const double> curve, int column) {
  return curve[column - g.FirstColumn()];
}

TEST(SectionLevel, UnitySectionIsExactlyFlat) {
  for (double w : {0.001, 0.5, 1.9, 3.1}) EXPECT_EQ(SectionLevel(BiquadSection{}, w), 0.0);
}

// The level scale is 40 / ln 101 per neper, so a +6 dB peak plots as +5.987;
// -24.0 dB is placed at row 198, whose gain is -23.8 dB.
TEST(PeakingBand, PeaksAtItsPointsColumnOnTheScaledLevel) {
  const struct {
    int gainIndex;
    int qIndex;
    double centre;
  } cases[] = {{150, 4, 5.987064}, {180, 4, 11.974128}, {0, 179, -23.748687}};
  for (const auto& c : cases) {
    ResponseCurves curves;
    DspSettings s;
    const auto curve = BandCurve(curves, s, {kPeakingBand, c.gainIndex, c.qIndex});
    EXPECT_NEAR(LevelAtColumn(curve, 555), c.centre, 1e-5) << c.gainIndex;
    const auto extreme = c.centre > 0 ? std::max_element(curve.begin(), curve.end())
                                      : std::min_element(curve.begin(), curve.end());
    EXPECT_EQ(extreme - curve.begin() + g.FirstColumn(), 555) << c.gainIndex;
  }
}

TEST(BandFilters, ZeroGainIsFlat) {
  for (int type : {kPeakingBand, kLowShelfBand, kHighShelfBand}) {
    ResponseCurves curves;
    DspSettings s;
    for (double level : BandCurve(curves, s, {type, 120})) {
      if (type == kPeakingBand) {
        EXPECT_NEAR(level, 0.0, 1e-12);
      } else {
        EXPECT_EQ(level, 0.0) << type;  // the shelf is unity, not merely close
      }
    }
  }
}

// A +6.0 dB shelf lifts its own end of the plot (by slightly more than the
// +5.987 of a peak: a slope of 1.3 overshoots) and leaves the other; values
// computed independently.
TEST(BandFilters, ShelvesLiftTheirOwnEnd) {
  const struct {
    int type;
    double lowEnd;
    double highEnd;
  } cases[] = {{kLowShelfBand, 5.989341, -0.000050}, {kHighShelfBand, -0.000006, 6.005309}};
  for (const auto& c : cases) {
    ResponseCurves curves;
    DspSettings s;
    const auto curve = BandCurve(curves, s, {c.type, 150}, c.type == kLowShelfBand ? 80 : 200);
    EXPECT_NEAR(curve.front(), c.lowEnd, 1e-6) << c.type;
    EXPECT_NEAR(curve.back(), c.highEnd, 1e-6) << c.type;
  }
}

double CrossoverLevel(CrossoverPass pass, int type, int frequencyIndex, double frequency) {
  double level = 0;
  for (const BiquadSection& section : CrossoverFilter(pass, type, frequencyIndex)) {
    level += SectionLevel(section, FilterEvaluationAngle(frequency));
  }
  return level;
}

TEST(Crossover, CornerAndOneOctaveBeyond) {
  const struct {
    int type;
    double atCorner;
    double octaveBeyond;
    double tolerance;
  } cases[] = {{0, -2.97, -12.3, 0.05},
               {1, -6.01, -13.95, 0.05},
               {7, -5.94, -24.55, 0.05},
               {9, -3.03, -48.1, 0.1}};
  for (const auto& c : cases) {
    for (CrossoverPass pass : {CrossoverPass::HighPass, CrossoverPass::LowPass}) {
      const bool high = pass == CrossoverPass::HighPass;
      EXPECT_NEAR(CrossoverLevel(pass, c.type, k1000Hz, 1000.0), c.atCorner, 0.005) << c.type;
      EXPECT_NEAR(CrossoverLevel(pass, c.type, k1000Hz, high ? 500.0 : 2000.0), c.octaveBeyond,
                  c.tolerance)
          << c.type << " " << high;
    }
  }
}

// Every type at 1000 Hz, at the columns of 246.8, 996.7 and 3678.7 Hz.
// Computed independently in double precision from the design table.
TEST(Crossover, EveryTypeFollowsItsOwnDesignRow) {
  const int columns[] = {400, 555, 700};
  const struct {
    int type;
    double highPass[3];
    double lowPass[3];
  } cases[] = {
      {0,
       {-24.2733607379, -2.9974186706, -0.0180411139},
       {-0.0117430379, -2.9396140197, -22.6749910466}},
      {1,
       {-24.7736339652, -6.0365698445, -0.6125540235},
       {-0.5120162653, -5.9787651936, -23.2695039562}},
      {2,
       {-20.1736548003, -1.3997097820, -0.0057645611},
       {-0.1659577181, -2.9848756673, -19.0282210831}},
      {3,
       {-36.3934030945, -3.0473800049, -0.0017016726},
       {-0.0009765446, -2.9606730285, -33.9871265717}},
      {4,
       {-36.6601777236, -6.0157036188, -0.3243181294},
       {-0.2677511737, -5.9289966424, -34.3097430285}},
      {5,
       {-28.2235652994, -2.8505665612, -0.1360581988},
       {-0.1637218646, -2.9835864246, -25.8391915700}},
      {6,
       {-48.5260752356, -3.0584080611, -0.0033753650},
       {-0.0028398358, -2.9427987593, -45.3172752305}},
      {7,
       {-48.5467214820, -5.9948373931, -0.0360822353},
       {-0.0234860821, -5.8792280913, -45.3499821007}},
      {8,
       {-35.2111181339, -2.8565549066, -0.1742922543},
       {-0.1612555480, -2.9333734357, -31.8092323587}},
      {9,
       {-97.0489403099, -3.1465166113, -0.0029539364},
       {-0.0024711784, -2.9153059639, -90.6307556316}},
      {10,
       {-97.0373055291, -5.7243539851, 0.0114317458},
       {0.0091652706, -5.4931353814, -90.6163679850}},
      {11,
       {-62.4376042629, -3.0433839435, -0.1908543164},
       {-0.1781441171, -2.9852170777, -46.5137927149}},
  };
  for (const auto& c : cases) {
    ResponseCurves curves;
    DspSettings s;
    s.hpfFreqIndex[1] = s.lpfFreqIndex[1] = k1000Hz;
    s.hpfType[1] = s.lpfType[1] = c.type;
    curves.ComputeHighPassCurve(1, s);
    curves.ComputeLowPassCurve(1, s);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(LevelAtColumn(curves.Curve(HighPassCurve(1)), columns[i]), c.highPass[i], 1e-8)
          << c.type << " column " << columns[i];
      EXPECT_NEAR(LevelAtColumn(curves.Curve(LowPassCurve(1)), columns[i]), c.lowPass[i], 1e-8)
          << c.type << " column " << columns[i];
    }
  }
}

// A high-pass at index 0 is designed at 1 Hz: flat from 20 Hz to 20 kHz for
// every type. Below 20 Hz the 12db-LR type already dips to about -0.09 dB.
TEST(Crossover, HighPassAtIndexZeroIsOff) {
  for (int type = 0; type < 12; ++type) {
    ResponseCurves curves;
    DspSettings s;
    s.hpfType[0] = type;
    curves.ComputeHighPassCurve(0, s);
    const auto curve = curves.Curve(HighPassCurve(0));
    for (int t = 121; t <= 888; ++t) EXPECT_NEAR(LevelAtColumn(curve, t), 0.0, 0.03) << type;
    if (type == 1) {
      EXPECT_NEAR(curve.front(), -0.0894, 0.0005);
    }
  }
}

// A low-pass at index 240 is designed at 60 kHz, above the processor's
// Nyquist frequency: flat to 20 kHz, then sagging towards the last column.
TEST(Crossover, LowPassAtIndex240IsOff) {
  ResponseCurves curves;
  DspSettings s;
  curves.ComputeLowPassCurve(0, s);
  const auto curve = curves.Curve(LowPassCurve(0));
  for (int t = g.FirstColumn(); t <= 888; ++t) EXPECT_NEAR(LevelAtColumn(curve, t), 0.0, 0.04);
  EXPECT_NEAR(curve.back(), -0.461, 0.0005);
}

}  // namespace
}  // namespace korvel
