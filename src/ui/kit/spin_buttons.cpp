#include "ui/kit/spin_buttons.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvel {

SpinButtons::SpinButtons(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The names are also what a screen reader says after the field's.
  for (const auto& [arrow, direction, name] :
       {std::tuple{Qt::UpArrow, 1, QT_TRANSLATE_NOOP("Korvel", "up")},
        std::tuple{Qt::DownArrow, -1, QT_TRANSLATE_NOOP("Korvel", "down")}}) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Tab moves from field to field; a click steps without taking the focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, step = direction] {
      if (onStep) onStep(step);
    });
  }
}

}  // namespace korvel
