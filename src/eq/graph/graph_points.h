#pragma once

#include <array>

#include "eq/graph/graph_geometry.h"
#include "model/dsp_settings.h"

namespace korvel {

// A band's point on the plot, in plot pixels. Its curve is computed from
// the point, so a point dragged between table values draws where it stands.
struct GraphPoint {
  int x;
  int y;
  bool operator==(const GraphPoint&) const = default;
};

using GraphPoints = std::array<GraphPoint, kBandCount>;

// Where the points stand before any band is placed: the same eight columns
// on the 0 dB row for every channel (band 1 at 110, left of the 119 that
// its default 19.7 Hz maps to).
GraphPoints StartupGraphPoints();

// The point of a band's table values: its frequency and the gain in force
// for its type.
GraphPoint BandPoint(const GraphGeometry& geometry, const DspSettings& settings, int band);

}  // namespace korvel
