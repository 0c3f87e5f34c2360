#pragma once

#include <string_view>

namespace korvel {

// What an edit asks of the windows besides the model: the pictures that
// depend on it, the few main-window controls that follow the editor window,
// and the steps of a whole refresh that write the controls. The windows
// implement it; the tests record it.
class EditingView {
 public:
  virtual ~EditingView() = default;

  // Draw the plot from the session's graph state and curves, then show it.
  virtual void RedrawChannel(int channel) = 0;
  virtual void RedrawShowAll() = 0;
  virtual void RedrawRoutingDiagram() = 0;

  // AALabel56 over the plot.
  virtual void SetGraphCaption(std::string_view caption) = 0;
  // The legend check boxes CheckBox7 .. CheckBox11.
  virtual void SetLegendEnabled(bool enabled) = 0;

  // A whole refresh writes the model into the controls, shown or not. Fields
  // and lists run nothing; a slider whose position moves runs its change
  // handling (which may pull a value into range and raise its slot).
  virtual void ShowBandsAndCrossovers() = 0;  // band fields, types, Q rule, crossovers
  virtual void ShowSliders() = 0;             // delay, then gain
  virtual void ShowMuteAndPolarity() = 0;     // the strip's buttons
  virtual void ShowLimitersAndRouting() = 0;  // limiter lists, routing lists
};

}  // namespace korvel
