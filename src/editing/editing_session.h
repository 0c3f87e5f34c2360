#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/clock.h"
#include "editing/edit_history.h"
#include "editing/editing_view.h"
#include "eq/graph/graph_state.h"
#include "eq/response_curves.h"
#include "measurements/measurement.h"
#include "model/dsp_settings.h"
#include "model/refresh_cause.h"

namespace korvel {

// GraphFocus: the channel whose page was chosen last, as ChannelIndex + 1.
inline constexpr int kGraphFocusNone = 0;
inline constexpr int kGraphFocusGainPage = 7;

inline constexpr std::string_view kShowAllCaption = "show all";
inline constexpr std::string_view kStartupShowAllCaption = "show all ";

enum class LimiterField { Threshold, Attack, Release, Ratio };
enum class CrossoverSide { HighPass, LowPass };

// What every control of the two windows does to the model, the plot and the
// send queue, without Qt: a widget handler calls one of these and then shows
// what it returns. Messages are raised through `raise`, which builds them
// only while the link is ready.
//
// Every edit is also a step of the edit history: on its own, or, between
// BeginStep and EndStep (see EditStepScope), together with the edits made
// meanwhile. Undo and Redo write the model back, refresh every view and
// raise the slots of what they changed, so their messages go out as an
// edit's do.
class EditingSession {
 public:
  using RaiseSlot = std::function<void(int slot)>;

  // clock: the time that joins the keyboard steps of one slider; without
  // it no two steps join.
  EditingSession(DspSettings& settings, EditingView& view, RaiseSlot raise,
                 const Clock* clock = nullptr);

  DspSettings& settings() { return settings_; }
  const DspSettings& settings() const { return settings_; }
  GraphState& graph() { return graph_; }
  const GraphState& graph() const { return graph_; }
  const ResponseCurves& curves() const { return curves_; }
  int graphFocus() const { return graphFocus_; }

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
  bool out4Shown() const { return out4Shown_; }

  // The editor window becomes visible or hidden, by any route.
  void EditorShown();
  void EditorHidden();
  // A channel's page, or its "EQ"/"XOver" button: the plot shows the
  // channel's band 1 in channel mode. Nothing is sent.
  void ChooseChannel(int channel);
  // The "Gain" page: the plot shows every channel.
  void ChooseGainPage();

  // The caller has written the band's or crossover's fields in the model:
  // the band is selected, its point re-placed, its curve recomputed, the
  // channel redrawn and its message raised.
  void BandChanged(int band);
  void CrossoverChanged(int channel, CrossoverSide side);

  // Every view shows the model again, in one fixed order: the band and
  // crossover fields, the graph, the sliders, the strip, the limiter and
  // routing lists, the routing diagram. Before the routing lists, a
  // mixSource of 0 ("OFF", which the lists of Out 1 .. Out 3 cannot show)
  // becomes 1; Out 4's too after a copy acknowledgement. No message is
  // built here, though a slider pulled into its range raises its own; no
  // step is made of what the refresh changes. After an image the history
  // starts anew. Undo and Redo run the same refresh.
  void RefreshViews(RefreshCause cause);

  // The graph step of a whole refresh: every curve recomputed from the
  // model, then the show-all picture.
  void RecomputeGraph();

  // The channel's bands, crossover and gain become those of `from`, as one
  // step: the message of each part that changed is raised, the channel's
  // points and curves follow, the band and crossover fields and the sliders
  // show the model and the channel is redrawn. Nothing else of `from` is
  // read.
  void ReplaceChannelFilters(int channel, const DspSettings& from);

  // The measurement drawn under the channel's curve, read from `file` (kept
  // so that it can be read again); it is redrawn at once.
  void SetMeasurement(int channel, const Measurement& measurement, std::string file);
  void ClearMeasurement(int channel);
  // The file of the channel's measurement; empty when it has none.
  const std::string& MeasurementFile(int channel) const { return measurementFiles_[channel]; }

  // The link went down: the crossover selection returns to the first channel.
  void ResetCrossoverSelection() { graph_.selectedCrossoverChannel = 0; }

  // --- the edit history ---

  // Opens a step: every edit until the matching EndStep is one step (inner
  // pairs join the outer one). name: what the Undo button names it; empty,
  // it is named by what it changed. mergeKey: a step that ends within a
  // second of the last one under the same key joins it.
  void BeginStep(std::string name = {}, std::string mergeKey = {});
  void EndStep();
  bool stepOpen() const { return openSteps_ > 0; }

  // Nothing while a step is open. True when a step was undone or redone.
  bool Undo();
  bool Redo();
  const EditHistory& history() const { return history_; }

  // The whole settings were replaced (an image, a file): the steps before
  // can no longer be undone. Returns the settings as the last step left
  // them, the ones just replaced.
  DspSettings StartNewHistory();

  // Makes these the settings, as one step under the name (a restore, an
  // import): every view shows them and the changed groups are sent.
  // Nothing while a step is open.
  void ApplySettings(const DspSettings& settings, std::string name);
  // How Undo, Redo and ApplySettings send the changed parameter groups'
  // slots (ascending); until set, each slot is raised.
  std::function<void(const std::vector<int>& slots)> sendChanges;

  // Runs the program's own writing of the views: no step is made of what
  // it changes (a slider pulling its value into range).
  void Refreshing(const std::function<void()>& refresh);
  // Called whenever what Undo and Redo would do changes (for their buttons).
  std::function<void()> onHistoryChanged;

 private:
  void ShowModel(bool out4OffBecomesIn1);
  void RoutingOffBecomesIn1(bool includingOut4);
  void ShowBand(int band);
  void PlaceBand(int band);
  void RedrawShowAll();
  // The picture of the channel while the editor shows it, else show-all.
  void RedrawMeasured(int channel);
  // An edit has written the model and raised its slot: a step of its own
  // unless one is open.
  void Edited(const std::string& mergeKey = {});
  void Replay(const EditStep& step);
  void SendChanges(const std::vector<int>& slots);
  // A whole refresh draws every channel; with a channel's page open the
  // plot shows that channel again.
  void RedrawEditedChannel();
  void HistoryChanged();

  DspSettings& settings_;
  EditingView& view_;
  RaiseSlot raise_;
  GraphState graph_;
  ResponseCurves curves_;
  int graphFocus_ = kGraphFocusNone;
  bool out4Shown_ = false;
  std::array<std::string, kChannelCount> measurementFiles_;

  const Clock* clock_;
  EditHistory history_;
  int openSteps_ = 0;
  std::string stepName_;
  std::string stepMergeKey_;
  bool refreshing_ = false;
};

// One step for as long as it lives: an edit made of several (a filter
// import, a restore) opens one and lets it go when done.
class EditStepScope {
 public:
  explicit EditStepScope(EditingSession& session, std::string name = {}, std::string mergeKey = {})
      : session_(session) {
    session_.BeginStep(std::move(name), std::move(mergeKey));
  }
  ~EditStepScope() { session_.EndStep(); }
  EditStepScope(const EditStepScope&) = delete;
  EditStepScope& operator=(const EditStepScope&) = delete;

 private:
  EditingSession& session_;
};

}  // namespace korvel
