#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/editing_view.h"
#include "editing/plot_state.h"
#include "editing/settings_editor.h"
#include "eq/response_curves.h"
#include "measurements/measurement.h"
#include "model/dsp_settings.h"
#include "model/refresh_cause.h"

namespace korvel {

inline constexpr std::string_view kShowAllCaption = "show all";
inline constexpr std::string_view kStartupShowAllCaption = "show all ";

// What every control of the two windows does, without Qt: a widget handler
// calls one of these and then shows what it returns. The settings are
// written by the editor alone; the session follows every change the editor
// tells of (from a control, an undo, a restore, or any other writer) with
// the plot and the views.
class EditingSession {
 public:
  EditingSession(SettingsEditor& editor, EditingView& view);

  SettingsEditor& editor() { return editor_; }
  const DspSettings& settings() const { return editor_.settings(); }
  const PlotState& plot() const { return plot_; }
  GraphState& graph() { return plot_.graph; }
  const GraphState& graph() const { return plot_.graph; }
  const ResponseCurves& curves() const { return curves_; }

  // The strip's toggles; each returns the channel's new value.
  int ToggleMute(int channel);
  int TogglePolarity(int channel);

  // The editor window's sliders and lists.
  void SetGain(int channel, int position);
  void SetDelay(int channel, int position);
  void SetLimiter(int output, LimiterField field, int index);
  // Out 1 .. Out 3 list "In 1", "In 2", "In 1+ In 2" (mixSource 1..3); Out 4
  // lists "OFF", "A", "B", "A+B" and stores the item index itself.
  void SetRouting(int output, int itemIndex);

  // A legend check box; ignored while the editor window is shown.
  void SetCurveVisible(int channel, bool visible);

  // The "Out 4" box: while Out 4 is shown its curve is drawn in show-all (as
  // if its legend box were checked) and its routing line in the diagram;
  // hidden, neither. Both are drawn again. Nothing is sent.
  void ShowOut4(bool shown);
  bool out4Shown() const { return plot_.out4Shown; }

  // The editor window becomes visible or hidden, by any route.
  void EditorShown();
  void EditorHidden();
  // A channel's page, or its "EQ"/"XOver" button: the plot shows the
  // channel's band 1 in channel mode. Nothing is sent.
  void ChooseChannel(int channel);
  // The "Gain" page: the plot shows every channel.
  void ChooseGainPage();

  // Every view shows the model again, in one fixed order: the band and
  // crossover fields, the graph, the sliders, the strip, the limiter and
  // routing lists, the routing diagram. Before the routing lists, a
  // mixSource of 0 ("OFF", which the lists of Out 1 .. Out 3 cannot show)
  // becomes 1; Out 4's too after a copy acknowledgement. No message is
  // built here, though a slider pulled into its range raises its own; no
  // step is made of what the refresh changes. Undo and Redo run the same
  // refresh.
  void RefreshViews(RefreshCause cause);

  // The graph step of a whole refresh: every curve recomputed from the
  // model, then the show-all picture.
  void RecomputeGraph();

  // The measurement drawn under the channel's curve, read from `file` (kept
  // so that it can be read again); it is redrawn at once.
  void SetMeasurement(int channel, const Measurement& measurement, std::string file);
  void ClearMeasurement(int channel);
  // A proposed fit's "measured + fit" at the plot's columns, drawn beside
  // the channel's measurement; empty: none.
  void ShowFit(int channel, std::vector<double> levels);
  // The file of the channel's measurement; empty when it has none.
  const std::string& MeasurementFile(int channel) const { return plot_.measurementFiles[channel]; }

  // The link went down: the crossover selection returns to the first channel.
  void ResetCrossoverSelection() { plot_.graph.selectedCrossoverChannel = 0; }

  // --- the edit history, as the windows reach it ---
  bool stepOpen() const { return editor_.stepOpen(); }
  bool Undo() { return editor_.Undo(); }
  bool Redo() { return editor_.Redo(); }
  const EditHistory& history() const { return editor_.history(); }
  void ApplySettings(const DspSettings& settings, std::string name) {
    editor_.ReplaceAll(settings, std::move(name));
  }

 private:
  // What the views do after the editor wrote a change.
  void Follow(const SettingsChange& change);
  void ShowModel(bool out4OffBecomesIn1);
  void ShowBand(int band);
  void PlaceBand(int band);
  void RedrawShowAll();
  // The picture of the channel while the editor shows it, else show-all.
  void RedrawMeasured(int channel);
  // A whole refresh draws every channel; with a channel's page open the
  // plot shows that channel again.
  void RedrawPlottedChannel();

  SettingsEditor& editor_;
  EditingView& view_;
  PlotState plot_;
  ResponseCurves curves_;
};

}  // namespace korvel
