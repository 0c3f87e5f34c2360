/*
 * Runs the undo, redo and snapshot controls inside a panel that belongs to the connection bar.
 * Clicks go out through the object's callbacks, and ShowSteps and SetSnapshotItems write the
 * resulting state back into the buttons and the list. Item 0 of the list is "(none)", so a
 * snapshot's number is its list index minus one, and "Restore" is enabled above index 0. RzButton1
 * has to be in the panel before the constructor runs.
 */
#include "ui/main_window/history_bar.h"

#include <QComboBox>
#include <QPushButton>

#include "ui/kit/form_layout.h"

namespace korvel {

namespace {

// Right of the connect button RzButton1, in the buttons' and lists' looks.
constexpr ControlSpec kControls[] = {
    {"UndoButton", ControlKind::Button, {160, 14, 60, 22}, "Undo", ControlStyle::ActionButton},
    {"RedoButton", ControlKind::Button, {224, 14, 60, 22}, "Redo", ControlStyle::ActionButton},
    {"SnapshotButton",
     ControlKind::Button,
     {300, 14, 80, 22},
     "Snapshot",
     ControlStyle::ActionButton},
    {"SnapshotList", ControlKind::List, {384, 14, 220, 22}, {}, ControlStyle::Field, "Snapshot"},
    {"RestoreButton",
     ControlKind::Button,
     {608, 14, 70, 22},
     "Restore",
     ControlStyle::ActionButton},
};

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Takes the handler by reference, not by value, so a callback assigned after construction is the
// one called. The HistoryBar must therefore not move or go away while its buttons can be clicked.
void OnClick(QFrame& panel, std::string_view name, std::function<void()>& handler) {
  QObject::connect(&Control<QPushButton>(panel, name), &QPushButton::clicked, &panel, [&handler] {
    if (handler) handler();
  });
}

}  // namespace

HistoryBar::HistoryBar(QFrame& panel) : panel_(panel) {
  CreateControls(panel_, kControls);
  OnClick(panel_, "UndoButton", onUndo);
  OnClick(panel_, "RedoButton", onRedo);
  OnClick(panel_, "SnapshotButton", onSnapshot);
  OnClick(panel_, "RestoreButton", onRestore);
  Control<QPushButton>(panel_, "SnapshotButton")
      .setToolTip(QStringLiteral("Keep the settings as they are now, to compare or restore"));
  Control<QPushButton>(panel_, "RestoreButton")
      .setToolTip(QStringLiteral("Make the chosen snapshot the settings (Undo takes it back)"));
  auto& list = Control<QComboBox>(panel_, "SnapshotList");
  list.setToolTip(QStringLiteral("Draw a snapshot's curves beneath the live ones"));
  // activated comes from the user's choice and not from setCurrentIndex, so SetSnapshotItems does
  // not trigger onSnapshotChosen. Index 3 reports snapshot 2, and index 0 reports -1.
  QObject::connect(&list, &QComboBox::activated, &panel_, [this](int index) {
    Control<QPushButton>(panel_, "RestoreButton").setEnabled(index > 0);
    if (onSnapshotChosen) onSnapshotChosen(index - 1);
  });
  // Tab goes from the connect button along the row, then to the legend.
  QWidget* previous = &Control<QPushButton>(panel_, "RzButton1");
  // The order of kControls is also the tab order, so moving a row in the table moves its stop.
  for (const ControlSpec& control : kControls) {
    QWidget* next = &Control<QWidget>(panel_, control.objectName);
    QWidget::setTabOrder(previous, next);
    previous = next;
  }
  ShowSteps({}, {});
  SetSnapshotItems({"(none)"}, 0);
}

void HistoryBar::ShowSteps(const std::string& undoName, const std::string& redoName) {
  auto& undo = Control<QPushButton>(panel_, "UndoButton");
  undo.setEnabled(!undoName.empty());
  undo.setToolTip(undoName.empty() ? QStringLiteral("Nothing to undo (Ctrl+Z)")
                                   : "Undo " + Utf8(undoName) + " (Ctrl+Z)");
  auto& redo = Control<QPushButton>(panel_, "RedoButton");
  redo.setEnabled(!redoName.empty());
  redo.setToolTip(redoName.empty() ? QStringLiteral("Nothing to redo (Ctrl+Shift+Z)")
                                   : "Redo " + Utf8(redoName) + " (Ctrl+Shift+Z)");
}

// The caller passes the choice anew because clear() drops the old one. Snapshots are numbered by
// position, so a new one at the front shifts the others and the caller has to adjust chosenItem.
void HistoryBar::SetSnapshotItems(const std::vector<std::string>& items, int chosenItem) {
  auto& list = Control<QComboBox>(panel_, "SnapshotList");
  list.clear();
  for (const std::string& item : items) list.addItem(Utf8(item));
  list.setCurrentIndex(chosenItem);
  Control<QPushButton>(panel_, "RestoreButton").setEnabled(chosenItem > 0);
}

// Relies on "(none)" being in the list: an empty list has index -1 and would give -2.
int HistoryBar::chosenSnapshot() const {
  return Control<QComboBox>(panel_, "SnapshotList").currentIndex() - 1;
}

}  // namespace korvel
