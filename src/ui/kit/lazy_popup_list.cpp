#include "ui/kit/lazy_popup_list.h"

#include <QAbstractItemView>
#include <QEvent>

namespace korvel {

void LazyPopupList::showPopup() {
  if (fontPending_) {
    fontPending_ = false;
    // What QComboBox does with the popup at a font change.
    view()->parentWidget()->setFont(font());
    view()->doItemsLayout();
  }
  QComboBox::showPopup();
}

void LazyPopupList::changeEvent(QEvent* event) {
  if (event->type() != QEvent::FontChange || findChild<QAbstractItemView*>() != nullptr) {
    QComboBox::changeEvent(event);
    return;
  }
  // The popup takes the font when it is built. The size hint, which QComboBox
  // would drop here, is not yet worked out at polish.
  fontPending_ = true;
  QWidget::changeEvent(event);
}

}  // namespace korvel
