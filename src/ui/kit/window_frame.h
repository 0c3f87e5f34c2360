#pragma once

#include <QRect>

class QWidget;

namespace korvel {

// Places a top-level window so that its outer rectangle, the window
// manager's frame included, is `outer` (moved onto the screen where the
// screen is too small for it), and keeps it from being resized.
// The frame is known only once the window manager has decorated the shown
// window, so the client size is set to the whole rectangle first (right
// where there is no window manager, or no frame) and made smaller by the
// frame's extent as soon as the frame is known.
// Called again, the window keeps the new rectangle instead (it grows, or
// moves to where it was left in an earlier run).
void KeepOuterGeometry(QWidget& window, QRect outer);

// Tells the window manager that the window is never resized or maximized
// and, unless `minimizable`, never minimized: on X11 the _MOTIF_WM_HINTS
// that Qt writes from the window flags always allow resizing, so they are
// written again once the window is shown. Window managers that draw their
// buttons from these hints then offer only close (and minimize).
void HintFixedWindow(QWidget& window, bool minimizable);

// The window's outer rectangle as kept: where it was placed, or where the
// user last moved it while it was shown.
QRect OuterGeometry(const QWidget& window);

// The rectangle moved onto the available part of a screen as far as it must;
// where it is larger than the screen its top-left corner stays visible.
QRect PlaceOnScreen(QRect outer, QRect available);

}  // namespace korvel
