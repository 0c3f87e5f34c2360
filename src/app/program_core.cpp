/*
 * Passes the link's log and controller on to the members built after it.
 */
#include "app/program_core.h"

namespace korvel {

ProgramCore::ProgramCore(DspSettings& settings, Clock& clock, Ui& ui)
    : link_(settings, clock, ui),
      files_(&link_.controller().log()),
      presets_(settings, link_.controller(), clock, ui, files_) {}

}  // namespace korvel
