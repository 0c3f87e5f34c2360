#include "app/program.h"

namespace korvel {

Program::Program(Dialogs& dialogs)
    : windows_(settings_, dialogs, editorClock_),
      link_(settings_, windows_.ui()),
      presets_(settings_, link_.controller(), link_.clock(), windows_.ui(), files_) {
  windows_.AttachLink(link_.controller());
  windows_.AttachPresets(presets_);
}

void Program::Start() {
  windows_.main().show();
  link_.Start();
}

}  // namespace korvel
