#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl import-rew FILTERS.txt --channel NAME [--into PRESET] -o OUT:
// the filters of a room-measurement program's filter-settings text in one
// channel of a single-preset file (the defaults, or PRESET); what went
// where on standard error.
int ImportRew(const Arguments& args);

}  // namespace korvel
