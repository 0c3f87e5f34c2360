#pragma once

#include <QSize>
#include <optional>

namespace korvel {

// The largest whole or half scale, at most `requested` and never below 1,
// at which `window` (logical pixels) fits in `available` (device pixels);
// nothing when the requested scale fits, or asks for no enlargement.
std::optional<double> ScaleThatFits(double requested, QSize window, QSize available);

// Under QT_SCALE_FACTOR, looks at the screen first: where `window` would not
// fit its available area at that scale, says so once on standard error (as
// "PROGRAM: ...") and sets the scale that fits. Called before the program's QApplication, which
// reads the variable as it starts.
void FitScaleFactorToScreen(const char* program, int argc, char** argv, QSize window);

}  // namespace korvel
