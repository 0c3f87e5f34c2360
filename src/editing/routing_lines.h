#pragma once

#include <vector>

#include "model/dsp_settings.h"
#include "model/rgb.h"

namespace korvel {

struct RoutingEnd {
  int x;
  int y;
  bool operator==(const RoutingEnd&) const = default;
};

// One line of the routing diagram, drawn from the output's end to the input's.
struct RoutingLine {
  RoutingEnd from;
  RoutingEnd to;
  Rgb colour;
  bool operator==(const RoutingLine&) const = default;
};

inline constexpr int kRoutingPenWidth = 2;

// The lines of Out 1 .. Out 3 in that order, each in its channel colour: a
// mixSource of 0 or 1 joins the output to In 1, 2 to In 2, 3 to both, any
// other value draws nothing. Then, while Out 4 is shown, Out 4's the same
// way, except that its 0 is "OFF" and draws nothing.
std::vector<RoutingLine> RoutingLines(const DspSettings& settings, bool out4Shown = false);

}  // namespace korvel
