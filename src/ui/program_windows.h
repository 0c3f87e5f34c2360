#pragma once

#include <optional>

#include "ui/editor_window/editor_window.h"
#include "ui/main_window/channel_strip.h"
#include "ui/main_window/main_window.h"
#include "ui/qt_ui.h"

namespace korvel {

class Clock;
class Dialogs;
class LinkController;
class PresetExchanges;

// The program's two windows, made in their order (the main window, then,
// by MakeEditor, the editor window, hidden), wired to each other and, once
// attached, to the link: the connect button, the channel copy and every
// edit's send slot.
class ProgramWindows {
 public:
  // clock: what the editor window's own timer runs on.
  ProgramWindows(DspSettings& settings, Dialogs& dialogs, Clock& clock);

  // Makes the editor window and the Ui over both windows, once, before any
  // input reaches the main window. Kept apart so that the main window can be
  // on screen first: the editor window takes most of the start-up.
  Ui& MakeEditor();

  // The link the windows drive; it must outlive them or be attached again.
  void AttachLink(LinkController& link);
  // The exchanges behind the Device and PC groups' buttons, likewise.
  void AttachPresets(PresetExchanges& presets);

  MainWindow& main() { return main_; }
  EditorWindow& editor() { return *editor_; }
  EditingSession& session() { return main_.session(); }
  Ui& ui() { return *ui_; }

 private:
  void OpenEditor(StripFunction function, int channel);

  DspSettings& settings_;
  Dialogs& dialogs_;
  Clock& clock_;
  LinkController* link_ = nullptr;
  MainWindow main_;
  std::optional<EditorWindow> editor_;
  std::optional<QtUi> ui_;
};

// Device pixels per logical pixel for the pictures: the screens' own ratio,
// rounded up so a scaled screen gets a sharper picture, never a blurred one.
int PicturePixelRatio();

}  // namespace korvel
