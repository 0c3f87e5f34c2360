#include "app/program.h"

namespace korvel {

Program::Program(Dialogs& dialogs)
    : windows_(settings_, dialogs, editorClock_), core_(settings_, windows_.ui()) {
  windows_.AttachLink(core_.link().controller());
  windows_.AttachPresets(core_.presets());
}

void Program::Start() {
  windows_.main().show();
  core_.link().Start();
}

}  // namespace korvel
