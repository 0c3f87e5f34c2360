#pragma once

#include "cli/kit/command.h"

namespace korvel {

// korvelctl fit MEASUREMENT... --channel NAME [--target FILE] [--range LO-HI]
// [--max-boost DB] [--max-q Q] [--bands LIST] [--shelves] [--into PRESET]
// -o OUT [--json]: the channel's free bands fitted on the processor's tables
// to the measurements (averaged) and the target, in a single-preset file
// (the defaults, or PRESET); the bands and the error before and after on
// standard output, or on standard error when the preset goes there.
int Fit(const Arguments& args);

}  // namespace korvel
