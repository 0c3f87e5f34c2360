#pragma once

#include "editing/editing_view.h"

namespace korvel {

// The windows' pictures and controls where no one sees them: korvelctl's
// device commands and the headless server.
class NoPictures : public EditingView {
 public:
  void RedrawChannel(int) override {}
  void RedrawShowAll() override {}
  void RedrawRoutingDiagram() override {}
  void SetGraphCaption(std::string_view) override {}
  void SetLegendEnabled(bool) override {}
  void ShowBandsAndCrossovers() override {}
  void ShowSliders() override {}
  void ShowMuteAndPolarity() override {}
  void ShowLimitersAndRouting() override {}
};

}  // namespace korvel
