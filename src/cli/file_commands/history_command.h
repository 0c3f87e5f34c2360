#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl history [--json]: the processor's settings the program kept at
// each connect, newest first, each with what differs from the one before
// it in the words of diff.
int History(const Arguments& args);

}  // namespace korvel
