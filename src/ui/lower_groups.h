#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "protocol/message_catalogue.h"

namespace korvel {

// The lower part of the routing panel: the framing lines and the "Device"
// (preset list, recall, store), "PC" (preset files) and "Channel Copy"
// groups. The preset and file buttons are laid out but not yet connected.
class LowerGroups {
 public:
  explicit LowerGroups(QWidget& routingPanel);

  // RzComboBox85: one "PreN:name" entry per slot, Latin-1, shown as plain
  // text; an index outside the list selects nothing.
  void SetPresetList(const std::vector<std::string>& entries);
  void SelectPreset(int index);

  // A copy row's "OK", with the list positions chosen.
  std::function<void(CopyKind kind, int source, int destination)> onCopy;

 private:
  QWidget& panel_;
};

}  // namespace korvel
