#include "app/program_core.h"

namespace korvel {

ProgramCore::ProgramCore(SettingsWriter& settings, Clock& clock, Ui& ui)
    : link_(settings, clock, ui),
      files_(&link_.controller().log()),
      presets_(settings.settings(), link_.controller(), clock, ui, files_) {}

}  // namespace korvel
