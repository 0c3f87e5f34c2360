#include "ui/kit/numeric_field_events.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "editing/field_editor.h"
#include "ui/kit/local_numbers.h"

namespace korvel {

namespace {

// The committed value's text. Set even when unchanged: setting it ends the
// field's own undo history, so Ctrl+Z after a commit is the program's undo
// and cannot bring back a text the settings no longer hold.
void ShowCommitted(QLineEdit& edit, const std::string& text) {
  const bool unchanged = edit.text() == LocalNumber(text);
  const int cursor = edit.cursorPosition();
  ShowNumber(edit, text);
  if (unchanged) edit.setCursorPosition(cursor);
}

// The field's context menu (its "Paste") takes the focus for a moment: the
// user has not left the field. Leaving the window is leaving the field, so
// an entry is not left uncommitted behind a closed or inactive window, and
// the text a drag wrote meanwhile is what is remembered on return.
bool LeavesOrEntersTheField(const QFocusEvent& event) {
  return event.reason() != Qt::PopupFocusReason;
}

// A typed character the field must not take: printable and not one of its
// own. Shortcuts (Ctrl+V, Ctrl+A) and editing keys pass. Only Ctrl (Cmd on
// macOS), alone or with Shift, makes a shortcut the line edit does not type;
// with Alt or AltGr (Ctrl+Alt on Windows) a key types its character.
bool DroppedCharacter(NumericField kind, const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
  if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  const QString text = event.text();
  if (text.isEmpty() || !text.at(0).isPrint()) return false;
  // The language's decimal separator stands for the point the core reads.
  const QChar typed = text.at(0) == DecimalPoint() ? QLatin1Char('.') : text.at(0);
  if (text.size() != 1 || typed.unicode() > 0x7f) return true;
  return !AcceptsCharacter(kind, static_cast<char>(typed.unicode()));
}

}  // namespace

void NumericFieldEvents::Attach(QLineEdit& edit, FieldId field) {
  fields_.insert(&edit, field);
  edit.installEventFilter(this);
  // setText leaves the field unmodified; typing and pasting modify it.
  connect(&edit, &QLineEdit::textChanged, this, [this, &edit](const QString& text) {
    if (edit.hasFocus() && !edit.isModified()) editor_.FocusedFieldShows(CanonicalNumber(text));
  });
}

bool NumericFieldEvents::eventFilter(QObject* watched, QEvent* event) {
  const auto found = fields_.constFind(watched);
  if (found == fields_.constEnd()) return false;
  const FieldId field = *found;
  auto& edit = *static_cast<QLineEdit*>(watched);
  switch (event->type()) {
    case QEvent::FocusIn:
      if (LeavesOrEntersTheField(*static_cast<QFocusEvent*>(event))) {
        editor_.FocusEntered(CanonicalNumber(edit.text()));
      }
      return false;
    case QEvent::FocusOut:
      if (LeavesOrEntersTheField(*static_cast<QFocusEvent*>(event))) {
        ShowCommitted(edit, editor_.CommitOnFocusExit(field, CanonicalNumber(edit.text())));
      }
      return false;
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        ShowCommitted(edit, editor_.CommitOnEnter(field, CanonicalNumber(edit.text())));
        return true;
      }
      return DroppedCharacter(field.kind, key);
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // Dropped text is judged when the field is left, so only the field
      // being edited takes it; elsewhere it would show a value never sent.
      if (edit.hasFocus()) return false;
      event->ignore();
      return true;
    case QEvent::MouseButtonRelease:
      // The line edit places the cursor first; the click then selects all.
      watched->event(event);
      edit.selectAll();
      return true;
    default:
      return false;
  }
}

}  // namespace korvel
