#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/result.h"
#include "sim/processor_engine.h"

namespace korvel::sim {

// The processor's memory as text, so it survives a restart: the active
// preset, the current settings as an image, and per slot its name field and
// image payload in hex.
std::string FormatState(const ProcessorEngine& engine);

// Puts a saved state into the engine. A damaged text leaves the engine as it
// was; the failure says what is wrong with it.
Result<> RestoreState(std::string_view text, ProcessorEngine& engine);

}  // namespace korvel::sim
