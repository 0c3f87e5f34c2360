#include "app/program.h"

#include "app/first_paint_report.h"

namespace korvel {

Program::Program(Dialogs& dialogs) : windows_(settings_, dialogs, editorClock_) {}

void Program::Start() {
  ShowUntilFirstPaint(windows_.main());
  core_.emplace(settings_, windows_.MakeEditor());
  windows_.AttachLink(core_->link().controller());
  windows_.AttachPresets(core_->presets());
  core_->link().Start();
}

}  // namespace korvel
