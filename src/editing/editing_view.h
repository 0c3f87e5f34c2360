#pragma once

#include <string_view>

namespace korvel {

// What an edit asks of the windows besides the model: the pictures that
// depend on it and the few main-window controls that follow the editor
// window. The windows implement it; the tests record it.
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
};

}  // namespace korvel
