#pragma once

#include "sim/processor_engine.h"

namespace korvel::sim {

// What a new processor holds: "Flat", "Bass boost", "Vocal" and
// "Sub + Sat 80 Hz" in slots 1..4, unnamed defaults in the rest, and slot 1
// as the current settings.
void InstallFactoryPresets(ProcessorEngine& engine);

}  // namespace korvel::sim
