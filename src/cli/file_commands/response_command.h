#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl response [--json] FILE: column, frequency and the level of each
// channel at every plot column, as CSV with a header line or as JSON.
int Response(const Arguments& args);

}  // namespace korvel
