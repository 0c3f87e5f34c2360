#pragma once

namespace korvel {

// The plot's pixel layout and the mappings between its pixels and
// frequencies and levels. Curves are evaluated at every plot column from
// kFirstColumn to width - 7.
struct GraphGeometry {
  int width;
  int height;
  int leftMargin;   // pixels from the frame to the 20 Hz position
  int rightMargin;  // pixels from the 20 kHz position to the scale's right end

  int FirstColumn() const { return 42; }
  int LastColumn() const { return width - 7; }
  int ColumnCount() const { return LastColumn() - FirstColumn() + 1; }
  // Pixels per three decades in the curve and point mappings.
  int DecadesSpan() const { return width - 46 - leftMargin - rightMargin; }
};

constexpr GraphGeometry MakeGraphGeometry(int width, int height) {
  return {width, height, static_cast<int>((width - 46) * 0.09),
          static_cast<int>((width - 46) * 0.05)};
}

// The main window's plot.
inline constexpr GraphGeometry kGraphGeometry = MakeGraphGeometry(937, 249);

// The frequency a column (or a point's x) stands for: 20 Hz .. 20 kHz over
// three decades, continued beyond on both sides.
double ColumnFrequency(const GraphGeometry& geometry, int x);

// A point's gain from its row, truncated to one decimal.
double PointGain(const GraphGeometry& geometry, int y);

// The column a band of this frequency is placed at.
int PointColumn(const GraphGeometry& geometry, double frequency);

// The row of a level in dB: +15 dB at row 16, 0 dB at 86, -30 dB at 227.
// Rows outside the plot are kept (the painter clips them).
int LevelRow(const GraphGeometry& geometry, double level);

// Background grid: horizontal line j (1..8) and the column of a frequency's
// vertical line. The grid spans one pixel less than the curves, so its
// 20 kHz line sits one column left of the curves' 20 kHz.
int GridRow(const GraphGeometry& geometry, int j);
int GridColumn(const GraphGeometry& geometry, double frequency);

}  // namespace korvel
