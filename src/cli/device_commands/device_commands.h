#pragma once

#include "cli/kit/command.h"

namespace korvel {

// The commands that reach the processor. Each one connects as the program
// does (--port PATH, else the listed serial ports; USB when the processor's
// device is there, only USB with --usb), presses the program's buttons,
// waits until the exchange is over and the processor has answered once
// more, and disconnects. Exit 0 when done, 1 when the command failed for
// another reason (a damaged file, a file not written), 3 when no port could
// be opened or the processor did not answer; the message says which.

// korvelctl status [--json]: the active preset and the 20 names.
int Status(const Arguments& args);
// korvelctl pull [--group] FILE: the current settings as a single-preset
// file, or the 20 slots as a group file.
int Pull(const Arguments& args);
// korvelctl push [--group] FILE: a single-preset file into the current
// settings, or a group file into the 20 slots.
int Push(const Arguments& args);
// korvelctl recall N: preset slot N becomes the current settings.
int Recall(const Arguments& args);
// korvelctl store N NAME: the current settings into slot N under NAME.
int Store(const Arguments& args);
// korvelctl set CHANNEL FIELD VALUE...: one parameter.
int Set(const Arguments& args);

}  // namespace korvel
