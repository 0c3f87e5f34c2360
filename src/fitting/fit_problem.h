#pragma once

#include <vector>

#include "eq/biquad_section.h"
#include "eq/graph/graph_geometry.h"
#include "fitting/fit_request.h"
#include "model/result.h"

namespace korvel {

// A fit reduced to numbers: at each plot column inside the range, what the
// free bands must cancel (measured + the channel's curve without its free
// bands - target), and the columns' phasors at which bands are evaluated.
struct FitProblem {
  std::vector<int> columns;
  std::vector<double> offsets;
  ColumnPhasors peakingPhasors;
  ColumnPhasors filterPhasors;
  std::vector<int> freeBands;  // band numbers 0..7 of the channel, rising
  FitLimits limits;
  FrequencyRange range;  // the frequencies of the first and last column
  GraphGeometry geometry;

  std::size_t Size() const { return columns.size(); }
};

// The positions, each normalised as the plot draws it, averaged as power at
// each column: NaN where any of them has no level.
std::vector<double> AveragedPositions(const GraphGeometry& geometry,
                                      const std::vector<Measurement>& positions);

// The channel's level at every column as the graph draws it, with the bands
// named (0..7) left flat.
std::vector<double> DrawnChannelLevels(const GraphGeometry& geometry, const DspSettings& settings,
                                       int channel, const std::vector<int>& flatBands = {});

// The problem of a request on the channel as `settings` hold it. Fails in
// words: no position, a range the measurements or the target do not cover,
// no free band, limits that allow nothing.
Result<FitProblem> MakeFitProblem(const FitRequest& request, const DspSettings& settings,
                                  const GraphGeometry& geometry = kGraphGeometry);

}  // namespace korvel
