#pragma once

#include <string>

#include "cli/kit/command.h"

namespace korvel {

// korvelctl import FILTERS --channel NAME [--into PRESET] -o OUT (also by
// its older name import-rew, given as `command`): the filters of a filter file
// in one channel of a single-preset file (the defaults, or PRESET); what
// went where on standard error.
int Import(const std::string& command, const Arguments& args);

}  // namespace korvel
