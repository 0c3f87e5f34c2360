#pragma once

#include "app/link_stack.h"
#include "clock/qt_clock.h"
#include "files/qt_file_store.h"
#include "model/dsp_settings.h"
#include "preset_exchanges/preset_exchanges.h"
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
  LinkStack& link() { return link_; }

 private:
  DspSettings settings_;
  QtClock editorClock_;  // the editor window's own timer
  ProgramWindows windows_;
  LinkStack link_;
  QtFileStore files_;
  PresetExchanges presets_;
};

}  // namespace korvel
