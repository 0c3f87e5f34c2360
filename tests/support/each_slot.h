#pragma once

#include <functional>
#include <vector>

#include "editing/settings_editor.h"

namespace korvel {

// How the editor's changes go out in a test: every slot raised on its own,
// whatever the change.
inline SettingsEditor::Send EachSlot(std::function<void(int slot)> raise) {
  return [raise = std::move(raise)](const std::vector<int>& changed, ChangeOrigin) {
    for (const int slot : changed) raise(slot);
  };
}

}  // namespace korvel
