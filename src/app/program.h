#pragma once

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

  // Shows the main window and starts looking for the processor's HID device.
  void Start();

  DspSettings& settings() { return settings_; }
  ProgramWindows& windows() { return windows_; }
  LinkStack& link() { return core_.link(); }

 private:
  DspSettings settings_;
  QtClock editorClock_;  // the editor window's own timer
  ProgramWindows windows_;
  ProgramCore core_;
};

}  // namespace korvel
