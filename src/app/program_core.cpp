#include "app/program_core.h"

namespace korvel {

ProgramCore::ProgramCore(DspSettings& settings, Ui& ui)
    : link_(settings, clock_, ui),
      files_(&link_.controller().log()),
      presets_(settings, link_.controller(), clock_, ui, files_) {}

}  // namespace korvel
