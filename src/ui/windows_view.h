#pragma once

#include "editing/editing_view.h"

namespace korvel {

class ProgramWindows;

// What the editing session asks of the two windows; asked nothing until
// they are made.
class WindowsView : public EditingView {
 public:
  explicit WindowsView(ProgramWindows& windows) : windows_(windows) {}

  void RedrawChannel(int channel) override;
  void RedrawShowAll() override;
  void RedrawRoutingDiagram() override;
  void SetGraphCaption(std::string_view caption) override;
  void SetLegendEnabled(bool enabled) override;
  void ShowBandsAndCrossovers() override;
  void ShowSliders() override;
  void ShowMuteAndPolarity() override;
  void ShowLimitersAndRouting() override;

 private:
  ProgramWindows& windows_;
};

}  // namespace korvel
