/*
 * Puts the undo, redo, snapshot and restore controls on the panel it is given and turns clicks on
 * them into calls of the owner's callbacks. No history is kept here: what the controls offer comes
 * in through ShowSteps and SetSnapshotItems, which set texts and enabled states. List positions
 * and snapshot numbers differ by one, as the list starts with "(none)".
 */
#include "ui/main_window/history_bar.h"

#include <QComboBox>
#include <QPushButton>

#include "ui/kit/form_layout.h"
#include "ui/kit/step_names.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

// Right of the connect button RzButton1, in the buttons' and lists' looks.
constexpr ControlSpec kControls[] = {
    {"UndoButton",
     ControlKind::Button,
     {160, 14, 60, 22},
     QT_TRANSLATE_NOOP("Korvel", "Undo"),
     ControlStyle::ActionButton},
    {"RedoButton",
     ControlKind::Button,
     {224, 14, 60, 22},
     QT_TRANSLATE_NOOP("Korvel", "Redo"),
     ControlStyle::ActionButton},
    {"SnapshotButton",
     ControlKind::Button,
     {300, 14, 80, 22},
     QT_TRANSLATE_NOOP("Korvel", "Snapshot"),
     ControlStyle::ActionButton},
    {"SnapshotList",
     ControlKind::List,
     {384, 14, 220, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Snapshot")},
    {"RestoreButton",
     ControlKind::Button,
     {608, 14, 70, 22},
     QT_TRANSLATE_NOOP("Korvel", "Restore"),
     ControlStyle::ActionButton},
};

constexpr int kLongestItem = 400;  // pixels

// The handler is captured by reference, so a callback assigned after the constructor has run is
// the one called. The HistoryBar therefore has to exist for as long as the panel's buttons can be
// clicked.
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
  SetTranslated(
      Control<QPushButton>(panel_, "SnapshotButton"), TextRole::ToolTip,
      QT_TRANSLATE_NOOP("Korvel", "Keep the settings as they are now, to compare or restore"));
  SetTranslated(
      Control<QPushButton>(panel_, "RestoreButton"), TextRole::ToolTip,
      QT_TRANSLATE_NOOP("Korvel", "Make the chosen snapshot the settings (Undo takes it back)"));
  auto& list = Control<QComboBox>(panel_, "SnapshotList");
  SetTranslated(list, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "Draw a snapshot's curves beneath the live ones"));
  QObject::connect(&list, &QComboBox::activated, &panel_, [this](int index) {
    // Position 0 is "(none)": it turns Restore off and reports -1, while position 3 reports
    // snapshot 2. Qt sends activated for the user's choices alone, so SetSnapshotItems does not
    // come back through here.
    Control<QPushButton>(panel_, "RestoreButton").setEnabled(index > 0);
    if (onSnapshotChosen) onSnapshotChosen(index - 1);
  });
  // Tab goes from the connect button along the row, then to the legend.
  QWidget* previous = &Control<QPushButton>(panel_, "RzButton1");
  // RzButton1 has to be on the panel already, as the chain starts from it. Each control then
  // follows the one before it in kControls, so the table's order is also the Tab order.
  for (const ControlSpec& control : kControls) {
    QWidget* next = &Control<QWidget>(panel_, control.objectName);
    QWidget::setTabOrder(previous, next);
    previous = next;
  }
  ShowSteps({}, {});
  SetSnapshotItems({QT_TRANSLATE_NOOP("Korvel", "(none)")}, 0);
}

void HistoryBar::ShowSteps(const std::string& undoName, const std::string& redoName) {
  auto& undo = Control<QPushButton>(panel_, "UndoButton");
  undo.setEnabled(!undoName.empty());
  // The name is captured by copy, so the function does not depend on the caller's string after
  // this call.
  SetLiveText(undo, TextRole::ToolTip, [undoName] {
    return undoName.empty() ? Korvel::tr("Nothing to undo (Ctrl+Z)")
                            : Korvel::tr("Undo %1 (Ctrl+Z)").arg(StepName(undoName));
  });
  auto& redo = Control<QPushButton>(panel_, "RedoButton");
  redo.setEnabled(!redoName.empty());
  SetLiveText(redo, TextRole::ToolTip, [redoName] {
    return redoName.empty() ? Korvel::tr("Nothing to redo (Ctrl+Shift+Z)")
                            : Korvel::tr("Redo %1 (Ctrl+Shift+Z)").arg(StepName(redoName));
  });
}

void HistoryBar::SetSnapshotItems(const std::vector<std::string>& items, int chosenItem) {
  auto& list = Control<QComboBox>(panel_, "SnapshotList");
  list.clear();
  // Empty rows come first, because setItemText ignores a position that has no row.
  for (std::size_t i = 0; i < items.size(); ++i) list.addItem({});
  // The first item, "(none)", is the windows' own; the others name snapshots.
  KeepShown(list, "items", [&list, items] {
    // Read without a check, so items needs at least its first entry.
    list.setItemText(0, Tr(items[0]));
    for (int i = 1; i < static_cast<int>(items.size()); ++i) {
      // A long file name is cut in its middle, keeping its time; the whole
      // name is the item's tooltip.
      const QString name = SnapshotName(items[i]);
      list.setItemText(i, list.fontMetrics().elidedText(name, Qt::ElideMiddle, kLongestItem));
      list.setItemData(i, name, Qt::ToolTipRole);
    }
  });
  // clear() dropped the former choice, and setting one here sends no activated signal, so
  // Restore's state is set by hand as well.
  list.setCurrentIndex(chosenItem);
  Control<QPushButton>(panel_, "RestoreButton").setEnabled(chosenItem > 0);
}

int HistoryBar::chosenSnapshot() const {
  return Control<QComboBox>(panel_, "SnapshotList").currentIndex() - 1;
}

}  // namespace korvel
