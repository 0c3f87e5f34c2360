#pragma once

#include <array>
#include <optional>
#include <string>

#include "eq/graph/graph_state.h"
#include "model/dsp_settings.h"

namespace korvel {

// What the plot shows besides the settings: the graph state the renderer
// draws from (show-all or one channel, the points, the visible curves, each
// channel's measurement at the columns), the page chosen last in the editor
// window, whether Out 4 is shown, and the file of each channel's
// measurement.
struct PlotState {
  GraphState graph;
  // The channel whose page (or "EQ"/"XOver" button) was chosen last; none
  // before any, or once the "Gain" page was.
  std::optional<int> focusedChannel;
  bool out4Shown = false;
  std::array<std::string, kChannelCount> measurementFiles;

  // The channel the plot shows alone: the focused one while the editor
  // window shows (channel mode); none while every channel is drawn.
  std::optional<int> PlottedChannel() const {
    return graph.mode == GraphMode::Channel ? focusedChannel : std::nullopt;
  }
};

}  // namespace korvel
