#pragma once

class QWidget;

namespace korvel {

// Closing the window ends the program at once, whatever runs. Qt's own quit
// on the last window closed is not delivered while an exchange waits in a
// nested event loop (WaitPumping), so the program would run on, windowless,
// until the exchange ended. The processor keeps what it was sent.
void EndProgramWhenClosed(QWidget& window);

}  // namespace korvel
