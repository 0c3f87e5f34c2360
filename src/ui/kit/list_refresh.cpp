/*
 * Selects a combo box entry, or none when out of range.
 */
#include "ui/kit/list_refresh.h"

#include <QComboBox>

namespace korvel {

void ShowListIndex(QComboBox& list, int index) {
  list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
}

}  // namespace korvel
