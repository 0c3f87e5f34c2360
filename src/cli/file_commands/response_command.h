#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl response [--json] FILE: column, frequency and the level of each
// channel at every plot column, as CSV with a header line or as JSON. With
// --measurement M --channel NAME also "measured" and "corrected": the
// channel's normalised measurement and it plus the channel's level (empty,
// or null, outside the measurement's range).
int Response(const Arguments& args);

}  // namespace korvel
