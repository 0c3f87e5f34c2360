/*
 * Puts off a page's Build() until it is needed and keeps Out 4's visibility meanwhile for Build()
 * to apply.
 */
#include "ui/editor_window/lazy_page.h"

#include "ui/kit/form_layout.h"

namespace korvel {

LazyPage::LazyPage(QWidget* parent, std::string out4Column)
    : QWidget(parent), out4Column_(std::move(out4Column)) {}

void LazyPage::ShowOut4(bool shown) {
  out4Shown_ = shown;
  if (built_ && !out4Column_.empty()) Control<QWidget>(*this, out4Column_).setVisible(shown);
}

void LazyPage::EnsureBuilt() {
  if (built_) return;
  // Set before Build(), as a page may end its Build() with a refresh that does nothing while
  // built() is false.
  built_ = true;
  Build();
  if (onBuilt) onBuilt(*this);
}

void LazyPage::setVisible(bool visible) {
  // Made before the page shows, its controls show with it.
  if (visible && window()->isVisible()) EnsureBuilt();
  QWidget::setVisible(visible);
}

}  // namespace korvel
