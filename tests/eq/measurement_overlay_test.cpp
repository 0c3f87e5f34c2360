// A measurement at the plot's columns: normalised and interpolated in
// log10(frequency), against a small hand-made file.

#include "eq/measurement_overlay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvel {
namespace {

// 100 Hz at 10 dB, 1 kHz at 20 dB, 10 kHz at 0 dB: only the 1 kHz point lies
// from 200 Hz to 2 kHz, so it is the 0 dB of the plot.
const Measurement kHandMade = {{100, 1000, 10000}, {10, 20, 0}};

TEST(MeasurementOverlay, TheMeanFrom200HzTo2kHzIsSubtracted) {
  EXPECT_DOUBLE_EQ(NormalisationLevel(kHandMade), 20.0);
  EXPECT_DOUBLE_EQ(NormalisationLevel({{150, 200, 2000, 2100}, {99, 3, 5, 99}}), 4.0)
      << "both ends count";
  EXPECT_DOUBLE_EQ(NormalisationLevel({{20, 50}, {4, 8}}), 6.0) << "none there: all points";
}

TEST(MeasurementOverlay, ColumnsAreInterpolatedInLogFrequencyWithinTheFileOnly) {
  const std::vector<double> levels = MeasuredColumnLevels(kGraphGeometry, kHandMade);
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kGraphGeometry.ColumnCount()));
  int drawn = 0;
  for (int t = kGraphGeometry.FirstColumn(); t <= kGraphGeometry.LastColumn(); ++t) {
    const double f = ColumnFrequency(kGraphGeometry, t);
    const double level = levels[t - kGraphGeometry.FirstColumn()];
    if (f < 100 || f > 10000) {
      EXPECT_TRUE(std::isnan(level)) << "column " << t << " at " << f << " Hz is not drawn";
      continue;
    }
    ++drawn;
    // A straight line in log f on each side of 1 kHz, less the 20 dB.
    const double expected = f <= 1000 ? -10 + 10 * std::log10(f / 100) : -20 * std::log10(f / 1000);
    EXPECT_NEAR(level, expected, 1e-9) << "column " << t << " at " << f << " Hz";
  }
  // 100 Hz to 10 kHz is two of the plot's three decades.
  EXPECT_NEAR(drawn, 2 * kGraphGeometry.DecadesSpan() / 3, 2);
}

// A point exactly on a column is that column's level, normalised as every
// other; the columns below the first point are not drawn.
TEST(MeasurementOverlay, APointOnAColumnIsNormalisedAndNothingIsDrawnBelowTheFirst) {
  const int column = 100;
  const double onColumn = ColumnFrequency(kGraphGeometry, kGraphGeometry.FirstColumn() + column);
  const Measurement measurement = {{onColumn, 1000, 10000}, {6, 20, 0}};
  const std::vector<double> levels = MeasuredColumnLevels(kGraphGeometry, measurement);
  EXPECT_DOUBLE_EQ(levels[column], 6 - 20);
  for (int below = 0; below < column; ++below) EXPECT_TRUE(std::isnan(levels[below])) << below;
}

TEST(MeasurementOverlay, AFileBeyondThePlotOrOfOnePointDrawsWhatLiesInside) {
  const std::vector<double> wide = MeasuredColumnLevels(kGraphGeometry, {{1, 100000}, {0, 50}});
  EXPECT_TRUE(std::none_of(wide.begin(), wide.end(), [](double l) { return std::isnan(l); }));
  const std::vector<double> one = MeasuredColumnLevels(kGraphGeometry, {{1000}, {90}});
  EXPECT_TRUE(std::all_of(one.begin(), one.end(), [](double l) { return std::isnan(l); }));
}

}  // namespace
}  // namespace korvel
