#pragma once

#include <array>
#include <vector>

#include "eq/graph/graph_points.h"
#include "eq/response_curves.h"
#include "model/dsp_settings.h"

namespace korvel {

// Show-all: every visible channel in its colour (at startup and while the
// editor window is hidden). Channel: the selected band's channel in red
// with its eight points (while the editor window is shown).
enum class GraphMode { ShowAll, Channel };

// What the plot is drawn from besides the settings and the curves; the
// windows change it, the renderer only reads it.
struct GraphState {
  GraphPoints points = StartupGraphPoints();
  // In 1 .. Out 3 start visible; Out 4 is visible only while it is shown
  // (EditingSession::ShowOut4) and its legend box is checked.
  std::array<bool, kChannelCount> visible = {true, true, true, true, true, false};
  GraphMode mode = GraphMode::ShowAll;
  int selectedBand = 0;
  int selectedCrossoverChannel = 0;
  // Each channel's measurement at the plot's columns, normalised (NaN where
  // it is not drawn; empty: none), drawn under the channel's curve.
  std::array<std::vector<double>, kChannelCount> measured;
  // While a fit is proposed for a channel: its measurement plus the channel
  // with the fitted bands ("measured + fit"), at the same columns.
  std::array<std::vector<double>, kChannelCount> fitted;

  int PenWidth() const { return mode == GraphMode::Channel ? 1 : 2; }
  int SelectedChannel() const { return selectedBand / kBandsPerChannel; }
};

// After a settings image: every band in BandIndex order is selected, its
// point re-placed and its curve recomputed; then each channel's high-pass
// and low-pass curve. Ends with band 47 and crossover channel 5 selected.
// The channel pictures drawn on the way are never seen (the show-all
// picture follows at once), so drawing is left to the caller.
void RecomputeAfterImage(GraphState& state, ResponseCurves& curves, const DspSettings& settings);

}  // namespace korvel
