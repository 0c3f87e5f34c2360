#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl ports [--json]: what a connect looks at, without connecting:
// the serial ports in the order the program sorts them, the processor's
// USB device if it is plugged in, the one a connect would use marked, and
// KORVEL_SERIAL_PORTS when it is set.
int Ports(const Arguments& args);

}  // namespace korvel
