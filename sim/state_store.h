#pragma once

#include <optional>
#include <string>

#include "sim/processor_engine.h"

namespace korvel::sim {

// The state file of korvel-sim --state.

// The file `given` names, its symbolic links followed, so that saving
// replaces the target and keeps the link; a dangling link names the file it
// points to. Nullopt, with the reason in `error`, for a loop of links.
std::optional<std::string> ResolveStatePath(const std::string& given, std::string& error);

// Writes the engine's state to a new temporary file beside `path`, syncs it
// and renames it over `path`, so a crash never leaves half a state. False,
// with the reason in `error`, when that fails.
bool SaveState(const std::string& path, const ProcessorEngine& engine, std::string& error);

// Loads `path` into the engine. A missing file starts from the factory
// presets; a damaged one is kept as `path`.damaged (or .damaged.1, .2, ...:
// none is overwritten) and replaced by them. Anything but a regular file (a
// folder, a device, a FIFO) is refused untouched. Returns what happened for
// the log; false when the file cannot be read or written at all.
bool LoadState(const std::string& path, ProcessorEngine& engine, std::string& report);

}  // namespace korvel::sim
