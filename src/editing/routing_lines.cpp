#include "editing/routing_lines.h"

#include <array>

#include "eq/graph/graph_colours.h"

namespace korvel {

namespace {

// The ends face the strip's buttons of the same channels.
constexpr std::array<RoutingEnd, kInputCount> kInputEnds = {{{20, 24}, {20, 104}}};
constexpr std::array<RoutingEnd, 3> kOutputEnds = {{{118, 24}, {118, 63}, {118, 104}}};

constexpr bool FeedsFromIn1(int mixSource) {
  return mixSource == 0 || mixSource == 1 || mixSource == 3;
}
constexpr bool FeedsFromIn2(int mixSource) { return mixSource == 2 || mixSource == 3; }

}  // namespace

std::vector<RoutingLine> RoutingLines(const DspSettings& settings) {
  std::vector<RoutingLine> lines;
  for (int output = 0; output < static_cast<int>(kOutputEnds.size()); ++output) {
    const int source = settings.mixSource[output];
    const Rgb colour = kChannelColours[OutputToChannel(output)];
    if (FeedsFromIn1(source)) lines.push_back({kOutputEnds[output], kInputEnds[0], colour});
    if (FeedsFromIn2(source)) lines.push_back({kOutputEnds[output], kInputEnds[1], colour});
  }
  return lines;
}

}  // namespace korvel
