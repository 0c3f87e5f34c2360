#pragma once

class QComboBox;

namespace korvel {

// A list shows the entry of the model's index, or no entry at all for an
// index outside it (an image can carry any byte). Runs no editor logic.
void ShowListIndex(QComboBox& list, int index);

}  // namespace korvel
