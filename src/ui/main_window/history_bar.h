#pragma once

#include <QFrame>
#include <functional>
#include <string>
#include <vector>

namespace korvel {

// The edit history's part of the connection bar: "Undo" and "Redo", whose
// tooltips name the step they take, "Snapshot", the list of snapshots
// ("(none)" first) and "Restore".
class HistoryBar {
 public:
  explicit HistoryBar(QFrame& panel);

  // Empty names disable their button.
  void ShowSteps(const std::string& undoName, const std::string& redoName);
  // The list's items, "(none)" first, and the one chosen (0: "(none)").
  void SetSnapshotItems(const std::vector<std::string>& items, int chosenItem);
  // The chosen snapshot, by its place newest first; -1 for "(none)".
  int chosenSnapshot() const;

  std::function<void()> onUndo, onRedo, onSnapshot, onRestore;
  // A snapshot was chosen (-1: "(none)").
  std::function<void(int snapshot)> onSnapshotChosen;

 private:
  QFrame& panel_;
};

}  // namespace korvel
