#pragma once

#include <QRect>
#include <QWidget>
#include <span>
#include <string_view>

#include "ui/kit/control_styles.h"

namespace korvel {

enum class ControlKind {
  Area,         // QFrame: a panel or a thin framing line
  GroupBox,     // QGroupBox with its caption
  Label,        // QLabel, plain text only
  Button,       // QPushButton
  CheckBox,     // QCheckBox without text
  List,         // QComboBox, drop-down list without free text
  Edit,         // QLineEdit
  SpinButtons,  // SpinButtons
  Slider,       // vertical QSlider, maximum at the top
  ProgressBar,  // QProgressBar, 0..100 %, no text
};

// One control of a window as its layout table gives it: its form name (the Qt
// objectName), what it is, where it sits in its parent, its text and its look.
// The texts are English, marked QT_TRANSLATE_NOOP("Korvel", ...) where a
// person reads them, and shown in the language in force.
struct ControlSpec {
  std::string_view objectName;
  ControlKind kind;
  QRect rect;
  std::string_view caption = {};
  ControlStyle style = ControlStyle::Plain;
  // What a screen reader says for a control whose caption alone does not
  // name it ("Active preset" for a list); empty keeps the caption.
  std::string_view accessibleName = {};
};

// A row of the same controls repeated for several channels: the row's entries
// with their rectangles moved by one offset per channel.
QRect Offset(QRect rect, int dx, int dy = 0);

namespace detail {
QWidget* CreateWidget(QWidget& parent, const ControlSpec& control);
}

// Makes the control the row describes below parent. Widget names the type
// its kind makes (QComboBox for a List, ...); a row of another kind aborts,
// so a table and the code that uses its control cannot drift apart.
template <class Widget = QWidget>
Widget* CreateControl(QWidget& parent, const ControlSpec& control) {
  auto* widget = dynamic_cast<Widget*>(detail::CreateWidget(parent, control));
  if (widget == nullptr) {
    qFatal("control %.*s is not of the type asked for", int(control.objectName.size()),
           control.objectName.data());
  }
  return widget;
}
void CreateControls(QWidget& parent, std::span<const ControlSpec> controls);

// The control of that form name below parent; aborts if it was never laid out,
// so a typo in a table shows at the first start rather than as a dead control.
template <class Widget>
Widget& Control(const QWidget& parent, std::string_view objectName) {
  auto* widget =
      parent.findChild<Widget*>(QString::fromLatin1(objectName.data(), objectName.size()));
  Q_ASSERT_X(widget, "Control", objectName.data());
  if (widget == nullptr) qFatal("no control %.*s", int(objectName.size()), objectName.data());
  return *widget;
}

}  // namespace korvel
