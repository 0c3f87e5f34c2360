#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl plot FILE -o OUT.png [--channel NAME [--measurement M]]: the
// response graph as the main window shows it after loading the file; the
// show-all picture, or the one channel's picture with its EQ points (and
// the measurement under them). Needs no display.
int Plot(const Arguments& args);

}  // namespace korvel
