#pragma once

#include <string>

#include "sim/processor_engine.h"

namespace korvel::sim {

// The state file of korvel-sim --state.

// Writes the engine's state to a temporary file beside `path`, syncs it and
// renames it over `path`, so a crash never leaves half a state. False, with
// the reason in `error`, when that fails.
bool SaveState(const std::string& path, const ProcessorEngine& engine, std::string& error);

// Loads `path` into the engine. A missing file starts from the factory
// presets; a damaged one is kept as `path`.damaged and replaced by them.
// Returns what happened for the log; false when the file cannot be read or
// written at all.
bool LoadState(const std::string& path, ProcessorEngine& engine, std::string& report);

}  // namespace korvel::sim
