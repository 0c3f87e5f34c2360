#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl apply [--keep-going] FILE: the device commands of FILE, one a
// line, over one connection. Every line is checked before anything is sent
// (exit 2 on a usage error); each line's output is prefixed by its number;
// the first failure ends the run (with --keep-going, the run goes on while
// the link is up) with its exit status.
int Apply(const Arguments& args);

}  // namespace korvel
