#include "editing/routing_lines.h"

#include <array>

#include "eq/graph/graph_colours.h"

namespace korvel {

namespace {

// The ends face the strip's buttons of the same channels.
constexpr std::array<RoutingEnd, kInputCount> kInputEnds = {{{20, 24}, {20, 104}}};
// Out 4's end faces its row below Out 3's, shown only with it.
constexpr std::array<RoutingEnd, kOutputCount> kOutputEnds = {
    {{118, 24}, {118, 63}, {118, 104}, {118, 144}}};
constexpr int kOut4 = kOutputCount - 1;

constexpr bool FeedsFromIn1(int output, int mixSource) {
  return (mixSource == 0 && output != kOut4) || mixSource == 1 || mixSource == 3;
}
constexpr bool FeedsFromIn2(int mixSource) { return mixSource == 2 || mixSource == 3; }

}  // namespace

std::vector<RoutingLine> RoutingLines(const DspSettings& settings, bool out4Shown) {
  std::vector<RoutingLine> lines;
  const int outputs = out4Shown ? kOutputCount : kOut4;
  for (int output = 0; output < outputs; ++output) {
    const int source = settings.mixSource[output];
    const Rgb colour = kChannelColours[OutputToChannel(output)];
    if (FeedsFromIn1(output, source)) lines.push_back({kOutputEnds[output], kInputEnds[0], colour});
    if (FeedsFromIn2(source)) lines.push_back({kOutputEnds[output], kInputEnds[1], colour});
  }
  return lines;
}

}  // namespace korvel
