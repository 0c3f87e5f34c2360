#pragma once

class QWidget;

namespace korvel {

// For the start-up benchmark: when KORVEL_REPORT_FIRST_PAINT holds the
// moment the program was launched (nanoseconds since the epoch, as
// `date +%s%N` prints it), the window's first paint prints the milliseconds
// since then on standard output and ends the program. Otherwise nothing.
void ReportFirstPaint(QWidget& window);

}  // namespace korvel
