#pragma once

class QWidget;

namespace korvel {

// Shows the window and handles every event but the user's until its first
// paint is drawn and the event loop is back, so what the caller makes next
// comes after the window is on screen. For the start-up benchmark: when
// KORVEL_REPORT_FIRST_PAINT holds the moment the program was launched
// (nanoseconds since the epoch, as `date +%s%N` prints it), it then prints
// the milliseconds since then on standard output and ends the program.
// False when the window was closed before it was ever painted.
bool ShowUntilFirstPaint(QWidget& window);

}  // namespace korvel
