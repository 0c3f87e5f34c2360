#include "app/program.h"

#include "app/close_ends_program.h"
#include "app/first_paint_report.h"

namespace korvel {

Program::Program(Dialogs& dialogs)
    : windows_(dialogs),
      view_(windows_),
      session_(
          settings_, view_, [this](int slot) { core_->link().controller().BuildAndRaise(slot); },
          &clock_),
      ui_(windows_, dialogs) {
  windows_.MakeMainWindow(session_);
  EndProgramWhenClosed(windows_.main());
}

bool Program::Start() {
  if (!ShowUntilFirstPaint(windows_.main())) return false;
  core_.emplace(settings_, clock_, ui_);
  windows_.MakeEditor(clock_);
  windows_.AttachLink(core_->link().controller());
  windows_.AttachPresets(core_->presets());
  windows_.AttachFiles(core_->files());
  core_->link().Start();
  return true;
}

}  // namespace korvel
