#pragma once

#include <vector>

#include "eq/graph/graph_geometry.h"
#include "measurements/measurement.h"

namespace korvel {

// The level a measurement is shown against: the mean level of its points
// from 200 Hz to 2000 Hz, or of all its points if none lie there, so that
// it sits around 0 dB on the plot's scale.
double NormalisationLevel(const Measurement& measurement);

// The measurement at each plot column, first column first: interpolated
// linearly in log10(frequency) between the two points around the column's
// frequency. NaN at the columns outside the measurement's range.
std::vector<double> ColumnLevels(const GraphGeometry& geometry, const Measurement& measurement);

// The same less its normalisation level, as it is drawn (the columns that
// are NaN are not drawn).
std::vector<double> MeasuredColumnLevels(const GraphGeometry& geometry,
                                         const Measurement& measurement);

}  // namespace korvel
