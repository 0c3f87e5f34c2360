#pragma once

#include <string>

#include "model/result.h"
#include "sim/processor_engine.h"

namespace korvel::sim {

// The state file of korvel-sim --state.

// The file `given` names, its symbolic links followed, so that saving
// replaces the target and keeps the link; a dangling link names the file it
// points to. The failure says why for a loop of links.
Result<std::string> ResolveStatePath(const std::string& given);

// Writes the engine's state to a new temporary file beside `path`, syncs it
// and renames it over `path`, so a crash never leaves half a state. The
// failure names the file and the system's reason.
Result<> SaveState(const std::string& path, const ProcessorEngine& engine);

// Loads `path` into the engine. A missing file starts from the factory
// presets; a damaged one is kept as `path`.damaged (or .damaged.1, .2, ...:
// none is overwritten) and replaced by them. Anything but a regular file (a
// folder, a device, a FIFO) is refused untouched. The value is what
// happened, for the log; the failure, when the file cannot be read or
// written at all, says what happened and why.
Result<std::string> LoadState(const std::string& path, ProcessorEngine& engine);

}  // namespace korvel::sim
