#pragma once

#include <QFrame>
#include <functional>
#include <string_view>

#include "model/rgb.h"

namespace korvel {

// Panel12 across the top of the main window: the link lamp AALabel43, the
// connect button RzButton1 and the legend CheckBox7 .. CheckBox11, each box
// beside its channel's name and colour swatch (CheckBox12 of Out 4 exists
// hidden).
class ConnectionBar {
 public:
  explicit ConnectionBar(QWidget& window);

  QFrame& panel() { return panel_; }

  void SetLampColour(Rgb colour);
  void SetConnectCaption(std::string_view caption);
  // Off while the editor window is shown.
  void SetLegendEnabled(bool enabled);

  std::function<void()> onConnect;
  std::function<void(int channel, bool visible)> onLegend;

 private:
  QFrame& panel_;
};

}  // namespace korvel
