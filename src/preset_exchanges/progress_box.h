#pragma once

#include "controller/ui.h"

namespace korvel {

// The progress box of the preset exchanges, at 0 %, with the connection bar
// and the lower panel locked while it shows.
inline void ShowProgressBox(Ui& ui) {
  ui.SetProgressBoxPercent(0);
  ui.ShowProgressBox(true);
  ui.SetPanelEnabled(Panel::ConnectionBar, false);
  ui.SetPanelEnabled(Panel::Routing, false);
}

inline void HideProgressBox(Ui& ui) {
  ui.ShowProgressBox(false);
  for (Panel panel : {Panel::Graph, Panel::ConnectionBar, Panel::Routing}) {
    ui.SetPanelEnabled(panel, true);
  }
}

}  // namespace korvel
