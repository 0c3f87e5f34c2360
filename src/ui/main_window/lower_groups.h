#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/message_catalogue.h"

namespace korvel {

// The lower part of the routing panel: the framing lines and the "Device"
// (preset list, recall, store), "PC" (preset files) and "Channel Copy"
// groups.
class LowerGroups {
 public:
  explicit LowerGroups(QWidget& routingPanel);

  // Shown, the groups move down below Out 4's strip row and the output copy
  // lists end with "Out 4"; hidden, both as laid out.
  void ShowOut4(bool shown);

  // RzComboBox85: one "PreN:name" entry per slot, Latin-1, shown as plain
  // text; an index outside the list selects nothing.
  void SetPresetList(const std::vector<std::string>& entries);
  void SelectPreset(int index);
  // The name edit edt1.
  void SetPresetNameEdit(std::string_view name);

  // A copy row's "OK", with the list positions chosen.
  std::function<void(CopyKind kind, int source, int destination)> onCopy;

  // Device: "Load" with the preset list's entry (-1 for none); "Store", or
  // Enter in the name edit, with the slot list's entry and the name typed;
  // an entry chosen in the slot list.
  std::function<void(int presetListIndex)> onRecall;
  std::function<void(int slotListIndex, const std::string& name)> onStore;
  std::function<void(int slotListIndex)> onSlotChosen;
  // PC: the four file buttons.
  std::function<void()> onLoadFile, onStoreFile, onLoadGroupFile, onSaveGroupFile;

 private:
  QWidget& panel_;
};

}  // namespace korvel
