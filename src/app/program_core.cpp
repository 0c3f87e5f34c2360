#include "app/program_core.h"

namespace korvel {

ProgramCore::ProgramCore(DspSettings& settings, Ui& ui)
    : link_(settings, ui),
      files_(&link_.controller().log()),
      presets_(settings, link_.controller(), link_.clock(), ui, files_) {}

}  // namespace korvel
