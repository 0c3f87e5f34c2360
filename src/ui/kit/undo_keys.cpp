/*
 * Gives a window its undo and redo shortcuts and settles who gets the keys when a line edit has
 * the focus. Qt first offers such a key to the focused widget as a ShortcutOverride event, and a
 * widget that accepts it keeps the shortcut from firing. The event filter stops that offer
 * whenever the field has nothing of its own to undo or redo.
 */
#include "ui/kit/undo_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace korvel {

namespace {

const QKeySequence kUndo(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence kRedoToo(Qt::CTRL | Qt::Key_Y);

QKeySequence SequenceOf(const QKeyEvent& event) { return QKeySequence(event.keyCombination()); }

// Lets the window's keys past a field that has no typing of its own to take
// back.
class FieldKeyFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) return false;
    const QKeySequence keys = SequenceOf(static_cast<QKeyEvent&>(*event));
    const bool undo = keys == kUndo && !field->isUndoAvailable();
    const bool redo = (keys == kRedo || keys == kRedoToo) && !field->isRedoAvailable();
    if (!undo && !redo) return false;
    // Ignored and not passed on, the event stays unaccepted, so the window's shortcut fires.
    event->ignore();
    return true;
  }
};

void AddKeys(QWidget& window, const QKeySequence& keys, const std::function<void()>& run) {
  auto* shortcut = new QShortcut(keys, &window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &window, run);
}

}  // namespace

void AddUndoKeys(QWidget& window, std::function<void()> undo, std::function<void()> redo) {
  AddKeys(window, kUndo, undo);
  AddKeys(window, kRedo, redo);
  AddKeys(window, kRedoToo, redo);
  // Covers the fields that exist by now; later ones need their own call.
  LetUndoKeysPast(window, window);
}

void LetUndoKeysPast(QWidget& window, QWidget& part) {
  // One filter a window, whichever part comes first.
  FieldKeyFilter* filter = nullptr;
  for (QObject* child : window.children()) {
    filter = dynamic_cast<FieldKeyFilter*>(child);
    if (filter != nullptr) break;
  }
  if (filter == nullptr) filter = new FieldKeyFilter(&window);
  // Calling this again for the same part is harmless, as Qt keeps a filter installed once per
  // object.
  for (QLineEdit* field : part.findChildren<QLineEdit*>()) field->installEventFilter(filter);
}

}  // namespace korvel
