#include "ui/kit/tooltips.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/kit/spin_buttons.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

bool Acts(QWidget& widget) {
  return qobject_cast<QAbstractButton*>(&widget) != nullptr ||
         qobject_cast<QComboBox*>(&widget) != nullptr ||
         qobject_cast<QLineEdit*>(&widget) != nullptr ||
         qobject_cast<QAbstractSlider*>(&widget) != nullptr ||
         dynamic_cast<SpinButtons*>(&widget) != nullptr;
}

QString NameOf(QWidget& widget) {
  if (!widget.accessibleName().isEmpty()) return widget.accessibleName();
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
  return {};
}

}  // namespace

void GiveTooltips(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // Unnamed widgets are parts of a control (a list's popup, its edit).
    if (widget->objectName().isEmpty() || !widget->toolTip().isEmpty() || !Acts(*widget)) continue;
    // A spin pair's arrows are told by the pair.
    if (dynamic_cast<SpinButtons*>(widget->parentWidget()) != nullptr) continue;
    SetLiveText(*widget, TextRole::ToolTip, [widget] { return NameOf(*widget); });
  }
}

}  // namespace korvel
