#pragma once

#include <QRect>

class QWidget;

namespace korvel {

// Places a top-level window so that its outer rectangle, the window
// manager's frame included, is `outer`, and keeps it from being resized.
// The frame is known only once the window manager has decorated the shown
// window, so the client size is set to the whole rectangle first (right
// where there is no window manager, or no frame) and made smaller by the
// frame's extent as soon as the frame is known.
void KeepOuterGeometry(QWidget& window, QRect outer);

}  // namespace korvel
