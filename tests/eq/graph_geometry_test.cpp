/*
 * Pins how the plot turns frequencies into columns and levels into rows, and how band points are
 * placed with both. Rows grow downwards: 0 dB is row 86, and louder levels have smaller numbers.
 * Points and grid lines have separate column functions, which can differ by one for the same
 * frequency.
 */
#include "eq/graph/graph_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eq/graph/graph_points.h"
#include "model/value_tables.h"

namespace korvel {
namespace {

const GraphGeometry& g = kGraphGeometry;

TEST(GraphGeometry, DerivesMarginsAndColumnsFromThePlotSize) {
  EXPECT_EQ(g.leftMargin, 80);
  EXPECT_EQ(g.rightMargin, 44);
  EXPECT_EQ(g.FirstColumn(), 42);
  EXPECT_EQ(g.LastColumn(), 930);
  // Both end columns count: 930 - 42 + 1 = 889.
  EXPECT_EQ(g.ColumnCount(), 889);
}

TEST(GraphGeometry, ColumnsSpanThreeDecadesFrom20Hz) {
  EXPECT_DOUBLE_EQ(ColumnFrequency(g, 121), 20.0);
  EXPECT_DOUBLE_EQ(ColumnFrequency(g, 888), 20000.0);
  EXPECT_NEAR(ColumnFrequency(g, 42), 9.818, 0.001);
  EXPECT_NEAR(ColumnFrequency(g, 930), 29194.86, 0.01);
  // The three decades take 888 - 121 = 767 columns, so column 555 is 20 * 10^(3 * 434 / 767) =
  // 996.67 Hz.
  EXPECT_NEAR(ColumnFrequency(g, 555), 996.67, 0.01);  // where a 1000 Hz band is placed
}

// On that scale 1000 Hz falls at about 555.4 and 20100 Hz at about 888.6. The fraction is dropped,
// not rounded, so 20100 Hz shares column 888 with 20000 Hz.
TEST(GraphGeometry, PlacesBandFrequenciesOnTruncatedColumns) {
  const struct {
    double frequency;
    int column;
  } cases[] = {{20.0, 121}, {19.7, 119}, {1000.0, 555}, {20000.0, 888}, {20100.0, 888}};
  for (const auto& c : cases) EXPECT_EQ(PointColumn(g, c.frequency), c.column) << c.frequency;
}

// The row of a gain, and the one-decimal gain read back from that row: the
// row of -24.0 dB reads as -23.8 dB.
TEST(GraphGeometry, MapsLevelsToRowsAndRowsToGains) {
  // The last two cases lie outside the plot: rows are not clamped, and 20 dB gives a negative one.
  const struct {
    double level;
    int row;
    double gainOfRow;
  } cases[] = {{15.0, 16, 15.0},    {12.0, 30, 12.0},    {6.0, 58, 6.0},   {0.0, 86, 0.0},
               {-24.0, 198, -23.8}, {-30.0, 227, -30.0}, {20.0, -7, 19.9}, {-40.0, 273, -39.8}};
  for (const auto& c : cases) {
    EXPECT_EQ(LevelRow(g, c.level), c.row) << c.level;
    EXPECT_DOUBLE_EQ(PointGain(g, c.row), c.gainOfRow) << c.row;
  }
  // A level that is not finite still gives a row, far outside the plot.
  EXPECT_LT(LevelRow(g, std::numeric_limits<double>::infinity()), -1000);
  EXPECT_GT(LevelRow(g, -std::numeric_limits<double>::infinity()), 1000);
  // Only the distance is checked, since NaN has no side of the plot to belong to.
  EXPECT_GT(std::abs(LevelRow(g, std::nan(""))), 1000);
}

TEST(GraphGeometry, GridLinesSitAtTheLayoutsRowsAndColumns) {
  const int rows[] = {40, 63, 86, 109, 133, 156, 179, 202};
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(GridRow(g, j), rows[j - 1]) << j;

  // 1000 Hz has its grid line at 554 but its band point at 555, so one function cannot replace the
  // other.
  const struct {
    double frequency;
    int column;
  } cases[] = {{20, 121},   {30, 165},   {40, 197},   {50, 222},   {60, 242},   {70, 259},
               {80, 274},   {90, 287},   {100, 299},  {200, 376},  {300, 421},  {400, 453},
               {500, 477},  {600, 498},  {700, 515},  {800, 530},  {900, 543},  {1000, 554},
               {2000, 631}, {3000, 676}, {4000, 708}, {5000, 733}, {6000, 753}, {7000, 770},
               {8000, 785}, {9000, 798}, {10000, 810}};
  for (const auto& c : cases) EXPECT_EQ(GridColumn(g, c.frequency), c.column) << c.frequency;
}

TEST(GraphPoints, StartOnTheZeroRowAndArePlacedFromTableValues) {
  const GraphPoints points = StartupGraphPoints();
  // The eight startup columns repeat for each channel.
  const int columns[] = {110, 226, 302, 376, 479, 554, 632, 677};
  for (int band = 0; band < kBandCount; ++band) {
    EXPECT_EQ(points[band], (GraphPoint{columns[band % 8], 86})) << band;
  }

  DspSettings s;
  EXPECT_EQ(BandPoint(g, s, 0), (GraphPoint{119, 86}));  // 19.7 Hz, not the startup 110
  s.bandFreqIndex[9] = 136;                              // 1000 Hz
  s.bandPeqGainIndex[9] = 150;                           // +6.0 dB
  s.bandShelfGainIndex[9] = 0;                           // -24.0 dB, not in force for PEQ
  EXPECT_EQ(BandPoint(g, s, 9), (GraphPoint{555, 58}));
  // Changing the type alone moves the point from row 58 to row 198, in the same column.
  s.bandType[9] = 2;  // a high shelf takes its own gain
  EXPECT_EQ(BandPoint(g, s, 9), (GraphPoint{555, 198}));
}

}  // namespace
}  // namespace korvel
