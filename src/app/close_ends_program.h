#pragma once

#include <functional>

class QWidget;

namespace korvel {

// Closing the window ends the program at once, whatever runs: an exchange
// midway (its steps wait on timers) or a box's own event loop, where Qt's
// own quit on the last window closed would not be delivered. The processor
// keeps what it was sent.
// takeOver, when given, is asked at each close first: true when it has
// taken the close over; the window then stays, and the program ends when
// it calls EndProgram.
void EndProgramWhenClosed(QWidget& window, std::function<bool()> takeOver = {});
void EndProgram();

}  // namespace korvel
