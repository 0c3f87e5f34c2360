#include "app/program.h"

#include "app/first_paint_report.h"

namespace korvel {

Program::Program(Dialogs& dialogs) : windows_(settings_, dialogs, editorClock_) {}

bool Program::Start() {
  if (!ShowUntilFirstPaint(windows_.main())) return false;
  core_.emplace(settings_, windows_.MakeEditor());
  windows_.AttachLink(core_->link().controller());
  windows_.AttachPresets(core_->presets());
  core_->link().Start();
  return true;
}

}  // namespace korvel
