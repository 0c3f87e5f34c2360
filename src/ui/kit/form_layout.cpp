/*
 * Turns rows of a layout table into live Qt widgets. Each row passes through one path: a widget is
 * made for its kind, then takes its object name, rectangle, look and translated texts. The parent
 * owns the result, so nothing here deletes it, and the object name is what Control() later finds
 * it by.
 */
#include "ui/kit/form_layout.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "ui/kit/latin1_text.h"
#include "ui/kit/lazy_popup_list.h"
#include "ui/kit/spin_buttons.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

QWidget* NewWidget(QWidget& parent, const ControlSpec& control) {
  switch (control.kind) {
    case ControlKind::Area:
      return new QFrame(&parent);
    case ControlKind::GroupBox:
      return new QGroupBox(&parent);
    case ControlKind::Label: {
      auto* label = new QLabel(&parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Button:
      return new QPushButton(&parent);
    case ControlKind::CheckBox:
      return new QCheckBox(&parent);
    case ControlKind::List: {
      auto* list = new LazyPopupList(&parent);
      list->setEditable(false);
      return list;
    }
    case ControlKind::Edit: {
      // An edit's caption is its starting content, set once here; CreateWidget therefore leaves it
      // out of the translated captions.
      auto* edit = new QLineEdit(Latin1Text(control.caption), &parent);
      edit->setAlignment(Qt::AlignCenter);
      return edit;
    }
    case ControlKind::SpinButtons:
      return new SpinButtons(&parent);
    case ControlKind::Slider:
      return new QSlider(Qt::Vertical, &parent);
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(&parent);
      bar->setRange(0, 100);
      bar->setValue(0);
      bar->setTextVisible(false);
      return bar;
    }
  }
  // Each kind returns above, and CreateWidget uses the result unchecked, so a new kind needs its
  // own case.
  return nullptr;
}

}  // namespace

// Moves the rectangle and keeps its size: 30 by 40 at (10, 20) with dx 100 and dy 0 lands at (110,
// 20).
QRect Offset(QRect rect, int dx, int dy) { return rect.translated(dx, dy); }

QWidget* detail::CreateWidget(QWidget& parent, const ControlSpec& control) {
  QWidget* widget = NewWidget(parent, control);
  widget->setObjectName(Latin1Text(control.objectName));
  widget->setGeometry(control.rect);
  // Every spin pair and every progress bar has the one look of its kind.
  const ControlStyle style = control.kind == ControlKind::SpinButtons   ? ControlStyle::SpinButtons
                             : control.kind == ControlKind::ProgressBar ? ControlStyle::ProgressBar
                                                                        : control.style;
  ApplyStyle(*widget, style);
  if (!control.caption.empty() && control.kind != ControlKind::Edit) {
    SetTranslated(*widget, TextRole::Caption, control.caption);
  }
  if (!control.accessibleName.empty()) {
    SetTranslated(*widget, TextRole::AccessibleName, control.accessibleName);
  }
  return widget;
}

// Later siblings lie on top in Qt, so a panel's row must come before the rows of controls drawn
// over it.
void CreateControls(QWidget& parent, std::span<const ControlSpec> controls) {
  for (const ControlSpec& control : controls) detail::CreateWidget(parent, control);
}

}  // namespace korvel
