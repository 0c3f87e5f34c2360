/*
 * Resamples a measurement to one level per plot column and shifts it by its mean level.
 * MeasuredColumnLevels does this by subtracting NormalisationLevel from what ColumnLevels returns;
 * the mean comes from the raw points, so it does not depend on the plot's geometry. The points
 * must be in ascending order of frequency, with a level for each.
 */
#include "eq/measurement_overlay.h"

#include <cmath>
#include <limits>

namespace korvel {

namespace {
constexpr double kNormalisationLow = 200.0;
constexpr double kNormalisationHigh = 2000.0;
}  // namespace

double NormalisationLevel(const Measurement& measurement) {
  double sum = 0;
  int count = 0;
  for (std::size_t i = 0; i < measurement.frequencies.size(); ++i) {
    const double f = measurement.frequencies[i];
    if (f >= kNormalisationLow && f <= kNormalisationHigh) sum += measurement.levels[i], ++count;
  }
  if (count > 0) return sum / count;
  // No point lay in the range, so sum is still 0 here and can be reused.
  for (double level : measurement.levels) sum += level;
  return measurement.levels.empty() ? 0.0 : sum / static_cast<double>(measurement.levels.size());
}

std::vector<double> ColumnLevels(const GraphGeometry& geometry, const Measurement& measurement) {
  std::vector<double> levels(geometry.ColumnCount(), std::numeric_limits<double>::quiet_NaN());
  const std::vector<double>& f = measurement.frequencies;
  const std::vector<double>& l = measurement.levels;
  if (f.empty()) return levels;
  std::size_t above = 0;  // the first point at or above the column's frequency
  for (int t = geometry.FirstColumn(), i = 0; t <= geometry.LastColumn(); ++t, ++i) {
    const double frequency = ColumnFrequency(geometry, t);
    while (above < f.size() && f[above] < frequency) ++above;
    if (above == f.size()) break;  // beyond the last point, and so every column after
    if (f[above] == frequency) {
      levels[i] = l[above];
    } else if (above > 0) {
      // With points at 100 Hz, 10 dB and 1000 Hz, 20 dB, a column at 316.2 Hz has a share of 0.5
      // and gets 15 dB.
      const double share =
          std::log10(frequency / f[above - 1]) / std::log10(f[above] / f[above - 1]);
      levels[i] = l[above - 1] + share * (l[above] - l[above - 1]);
    }
  }
  return levels;
}

std::vector<double> MeasuredColumnLevels(const GraphGeometry& geometry,
                                         const Measurement& measurement) {
  std::vector<double> levels = ColumnLevels(geometry, measurement);
  const double offset = NormalisationLevel(measurement);
  // NaN less the offset stays NaN, so the columns outside the range remain marked.
  for (double& level : levels) level -= offset;
  return levels;
}

}  // namespace korvel
