#pragma once

#include <string>

#include "model/result.h"
#include "sim/processor_engine.h"

namespace korvel::sim {

// The state file of korvel-sim --state.

// Writes the engine's state to a temporary file beside `path`, syncs it and
// renames it over `path`, so a crash never leaves half a state. The failure
// names the file and the system's reason.
Result<> SaveState(const std::string& path, const ProcessorEngine& engine);

// Loads `path` into the engine. A missing file starts from the factory
// presets; a damaged one is kept as `path`.damaged and replaced by them.
// The value is what happened, for the log; the failure, when the file cannot
// be read or written at all, says what happened and why.
Result<std::string> LoadState(const std::string& path, ProcessorEngine& engine);

}  // namespace korvel::sim
