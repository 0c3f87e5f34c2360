#pragma once

#include <functional>

class QWidget;

namespace korvel {

// Closing the window ends the program at once, whatever runs. Qt's own quit
// on the last window closed is not delivered while an exchange waits in a
// nested event loop (WaitPumping), so the program would run on, windowless,
// until the exchange ended. The processor keeps what it was sent.
// takeOver, when given, is asked at each close first: true when it has
// taken the close over; the window then stays, and the program ends when
// it calls EndProgram.
void EndProgramWhenClosed(QWidget& window, std::function<bool()> takeOver = {});
void EndProgram();

}  // namespace korvel
