#pragma once

#include <QFrame>
#include <functional>
#include <memory>
#include <string_view>

#include "model/rgb.h"
#include "ui/main_window/history_bar.h"

namespace korvel {

class EditingSession;

// Panel12 across the top of the main window: the link lamp AALabel43, the
// connect button RzButton1 and the legend CheckBox7 .. CheckBox11, each box
// beside its channel's name and colour swatch (CheckBox12 of Out 4 shown
// only with Out 4), which show and hide the session's curves; the edit
// history's buttons and snapshot list; and the "Out 4" box right of them,
// which shows Out 4 in both windows; at the right end the "Language" list.
class ConnectionBar {
 public:
  ConnectionBar(QWidget& window, EditingSession& session);

  QFrame& panel() { return panel_; }

  void SetLampColour(Rgb colour);
  void SetConnectCaption(std::string_view caption);
  // Off while the editor window is shown.
  void SetLegendEnabled(bool enabled);

  // The "Out 4" box checked or not, and Out 4's legend entry shown, with
  // its box checked, or hidden.
  void ShowOut4(bool shown);

  std::function<void()> onConnect;
  // The user clicked the "Out 4" box.
  std::function<void(bool shown)> onShowOut4;

  // The "Language" list shows the choice: a shipped language's code, or
  // empty for "System".
  void ShowLanguageChoice(std::string_view code);
  std::function<void(std::string_view code)> onLanguageChosen;

  // Undo, Redo and the snapshots, right of the connect button.
  HistoryBar& history() { return *history_; }

 private:
  void CreateLanguageList();

  QFrame& panel_;
  std::unique_ptr<HistoryBar> history_;
};

}  // namespace korvel
