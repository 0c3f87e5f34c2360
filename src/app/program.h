#pragma once

#include <optional>

#include "app/program_core.h"
#include "clock/qt_clock.h"
#include "model/dsp_settings.h"
#include "ui/program_windows.h"

namespace korvel {

class Dialogs;

// korvel-controller as a whole: the model, the two windows, the link, the
// preset files and the preset exchanges, made and wired in one place. Made
// on the user-interface thread once a QApplication exists.
class Program {
 public:
  explicit Program(Dialogs& dialogs);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window and, once it is first painted, makes the editor
  // window, the link and the preset exchanges and starts looking for the
  // processor's HID device. Before that no input is handled. False, making
  // nothing more, when the main window was closed before its first paint.
  bool Start();

  DspSettings& settings() { return settings_; }
  ProgramWindows& windows() { return windows_; }
  LinkStack& link() { return core_->link(); }

 private:
  DspSettings settings_;
  QtClock editorClock_;  // the editor window's own timer
  ProgramWindows windows_;
  std::optional<ProgramCore> core_;  // made with the editor window
};

}  // namespace korvel
