/*
 * Makes the link first, because the file store logs through its controller and the preset
 * exchanges use both.
 */
#include "app/program_core.h"

namespace korvel {

ProgramCore::ProgramCore(SettingsWriter& settings, Clock& clock, LinkEvents& events,
                         Prompts& prompts)
    : link_(settings, clock, events),
      files_(&link_.controller().log()),
      presets_(settings.settings(), link_.controller(), clock, prompts, files_) {}

}  // namespace korvel
