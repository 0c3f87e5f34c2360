#pragma once

#include <functional>

class QWidget;

namespace korvel {

// Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, anywhere in the window. A
// field keeps the keys for its own text only while it is being typed in,
// that is while it has typing to undo or redo.
void AddUndoKeys(QWidget& window, std::function<void()> undo, std::function<void()> redo);

// The same for the fields of a part of the window made later.
void LetUndoKeysPast(QWidget& window, QWidget& part);

}  // namespace korvel
