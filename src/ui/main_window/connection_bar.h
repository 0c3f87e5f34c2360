#pragma once

#include <QFrame>
#include <functional>
#include <string_view>

#include "model/rgb.h"

namespace korvel {

class EditingSession;

// Panel12 across the top of the main window: the link lamp AALabel43, the
// connect button RzButton1 and the legend CheckBox7 .. CheckBox11, each box
// beside its channel's name and colour swatch (CheckBox12 of Out 4 exists
// hidden), which show and hide the session's curves.
class ConnectionBar {
 public:
  ConnectionBar(QWidget& window, EditingSession& session);

  QFrame& panel() { return panel_; }

  void SetLampColour(Rgb colour);
  void SetConnectCaption(std::string_view caption);
  // Off while the editor window is shown.
  void SetLegendEnabled(bool enabled);

  std::function<void()> onConnect;

 private:
  QFrame& panel_;
};

}  // namespace korvel
