#include "eq/graph/graph_geometry.h"

#include <cmath>

namespace korvel {

namespace {
constexpr double kTopLevel = 15.0;   // dB at the top of the scale
constexpr double kLevelSpan = 45.0;  // dB from the top to the bottom of the scale

// Far outside any plot, but inside int: a curve that shoots off the plot
// (or a level that is not finite) still gives a defined row to clip.
constexpr double kRowLimit = 1e6;

int TruncatedRow(double row) {
  if (!(row > -kRowLimit)) return static_cast<int>(-kRowLimit);
  if (row > kRowLimit) return static_cast<int>(kRowLimit);
  return static_cast<int>(row);
}
}  // namespace

double ColumnFrequency(const GraphGeometry& g, int x) {
  return 20.0 * std::pow(10.0, 3.0 * (x - 41 - g.leftMargin) / g.DecadesSpan());
}

double PointGain(const GraphGeometry& g, int y) {
  return std::trunc(10.0 * (kTopLevel - kLevelSpan * (y - 16) / (g.height - 38))) / 10.0;
}

int PointColumn(const GraphGeometry& g, double frequency) {
  return static_cast<int>(std::log10(frequency / 20.0) * g.DecadesSpan() / 3.0 + 41 + g.leftMargin);
}

int LevelRow(const GraphGeometry& g, double level) {
  return TruncatedRow((kTopLevel - level) / kLevelSpan * (g.height - 38) + 16);
}

int GridRow(const GraphGeometry& g, int j) {
  return static_cast<int>((g.height - 40) / 9.0 * j) + 17;
}

int GridColumn(const GraphGeometry& g, double frequency) {
  return static_cast<int>(std::log(frequency / 20.0) / std::log(10.0) *
                          (g.width - 47 - g.leftMargin - g.rightMargin) / 3.0) +
         41 + g.leftMargin;
}

}  // namespace korvel
