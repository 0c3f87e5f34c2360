#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl diff A B [--json]: the settings that differ between two preset
// files (single or group, both of one kind), in words and units or as JSON.
// Like diff: 0 when they are equal, 1 when not; trouble exits with 2.
int Diff(const Arguments& args);

}  // namespace korvel
