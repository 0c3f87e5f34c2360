#include "ui/kit/lazy_popup_list.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QWidget>

namespace korvel {
namespace {

// The popup is a window of its own and so does not inherit the list's font.
TEST(LazyPopupListTest, ThePopupIsBuiltAtOpeningWithTheListsFont) {
  QWidget window;
  window.setStyleSheet(QStringLiteral("QComboBox { font: 17px; }"));
  auto* list = new LazyPopupList(&window);
  list->addItem(QStringLiteral("Pre1:"));
  window.show();
  EXPECT_EQ(list->findChild<QAbstractItemView*>(), nullptr);

  list->showPopup();
  EXPECT_EQ(list->view()->parentWidget()->font(), list->font());
  EXPECT_EQ(list->font().pixelSize(), 17);
  list->hidePopup();
}

}  // namespace
}  // namespace korvel
