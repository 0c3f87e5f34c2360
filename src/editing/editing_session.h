#pragma once

#include <functional>
#include <string_view>

#include "editing/editing_view.h"
#include "eq/graph/graph_state.h"
#include "eq/response_curves.h"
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
class EditingSession {
 public:
  using RaiseSlot = std::function<void(int slot)>;

  EditingSession(DspSettings& settings, EditingView& view, RaiseSlot raise);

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
  // built here, though a slider pulled into its range raises its own.
  void RefreshViews(RefreshCause cause);

  // The graph step of a whole refresh: every curve recomputed from the
  // model, then the show-all picture.
  void RecomputeGraph();

  // The link went down: the crossover selection returns to the first channel.
  void ResetCrossoverSelection() { graph_.selectedCrossoverChannel = 0; }

 private:
  void RoutingOffBecomesIn1(bool includingOut4);
  void ShowBand(int band);
  void RedrawShowAll();

  DspSettings& settings_;
  EditingView& view_;
  RaiseSlot raise_;
  GraphState graph_;
  ResponseCurves curves_;
  int graphFocus_ = kGraphFocusNone;
};

}  // namespace korvel
