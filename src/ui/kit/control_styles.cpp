/*
 * Turns each ControlStyle into style sheet rules and ties controls to them through a dynamic
 * property. ApplyStyle writes the look's name on the control, and the window's sheet, built by
 * ControlStyleSheet, selects on that name. A control whose background departs from its look's
 * default gets a small sheet of its own, which SetBackgroundColour removes again when the default
 * returns. StyleRules serves both cases, since the selector is filled in afterwards.
 */
#include "ui/kit/control_styles.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <array>

namespace korvel {

namespace {

constexpr char kStyleProperty[] = "korvelStyle";
// Holds the colour last set, so that SetBackgroundColour can tell whether anything changes.
constexpr char kBackgroundProperty[] = "korvelBackground";

QColor DefaultBackground(ControlStyle style) {
  switch (style) {
    case ControlStyle::StripButton:
    case ControlStyle::ChannelLabel:
      return kStripColour;
    case ControlStyle::ActionButton:
      return kActionColour;
    case ControlStyle::Field:
    case ControlStyle::SilverLabel:
    case ControlStyle::SpinButtons:
    case ControlStyle::ProgressBar:
      return kFieldColour;
    case ControlStyle::GraphCaption:
      return Qt::black;
    case ControlStyle::PageGroup:
      return kPageColour;
    default:
      return kWindowColour;
  }
}

int PixelSize(ControlStyle style) {
  switch (style) {
    case ControlStyle::GraphCaption:
      return 16;
    case ControlStyle::StripButton:
    case ControlStyle::ChannelLabel:
    case ControlStyle::ActionButton:
    case ControlStyle::Caption:
    case ControlStyle::WaitBox:
      return 13;
    default:
      return 12;
  }
}

// The name a control's look goes by in the windows' style sheet.
QString StyleName(ControlStyle style) {
  switch (style) {
    case ControlStyle::Plain:
      return QStringLiteral("plain");
    case ControlStyle::Area:
      return QStringLiteral("area");
    case ControlStyle::StripButton:
      return QStringLiteral("stripButton");
    case ControlStyle::ChannelLabel:
      return QStringLiteral("channelLabel");
    case ControlStyle::ActionButton:
      return QStringLiteral("actionButton");
    case ControlStyle::Field:
      return QStringLiteral("field");
    case ControlStyle::Caption:
      return QStringLiteral("caption");
    case ControlStyle::SilverLabel:
      return QStringLiteral("silverLabel");
    case ControlStyle::GraphCaption:
      return QStringLiteral("graphCaption");
    case ControlStyle::WaitBox:
      return QStringLiteral("waitBox");
    case ControlStyle::PageGroup:
      return QStringLiteral("pageGroup");
    case ControlStyle::PageCaption:
      return QStringLiteral("pageCaption");
    case ControlStyle::SpinButtons:
      return QStringLiteral("spinButtons");
    case ControlStyle::ProgressBar:
      return QStringLiteral("progressBar");
  }
  // The switch has no default, which lets a compiler that checks enum switches point out a look
  // without a name.
  return {};
}

// The rules of one look for the selector of its controls; %1 in them stands
// for the selector.
QString StyleRules(ControlStyle style, QColor background) {
  // The colour is filled in here, before the other pieces are joined on. Calling arg on the joined
  // text would put the colour in place of the selector's %1 as well.
  const QString fill = QStringLiteral("background-color: %1;").arg(CssColour(background));
  switch (style) {
    case ControlStyle::Plain:
      return {};
    case ControlStyle::Area:
      return QStringLiteral("%1 { ") + fill + QStringLiteral(" border: none; }");
    case ControlStyle::StripButton:
    case ControlStyle::ChannelLabel:
      return QStringLiteral("%1 { ") + fill +
             QStringLiteral(
                 " color: white; border: 1px solid rgb(60, 60, 60); }"
                 "%1:pressed { border-style: inset; }"
                 "%1:focus { border-color: white; }");
    case ControlStyle::ActionButton:
      return QStringLiteral("%1 { ") + fill +
             QStringLiteral(
                 " color: black; border: 1px solid rgb(30, 45, 80); }"
                 "%1:pressed { border-style: inset; }"
                 "%1:focus { border-color: white; }"
                 "%1:disabled { color: rgb(120, 130, 150); }");
    // Where Tab has put the keyboard: a white edge on buttons, a blue one on fields.
    case ControlStyle::Field:
      return QStringLiteral("%1 { ") + fill + QStringLiteral(" color: black; }") +
             QStringLiteral("%1:focus { border: 1px solid ") + CssColour(kActionColour) +
             QStringLiteral("; }");
    case ControlStyle::SilverLabel:
      return QStringLiteral("%1 { ") + fill + QStringLiteral(" color: black; }");
    case ControlStyle::Caption:
    case ControlStyle::PageCaption:
      // The caption looks leave fill out, so the background passed in has no effect on them.
      return QStringLiteral("%1 { color: white; background: transparent; }");
    case ControlStyle::GraphCaption:
      return QStringLiteral("%1 { color: rgb(255, 0, 0); background: transparent; }");
    case ControlStyle::WaitBox:
      return QStringLiteral("%1 { ") + fill +
             QStringLiteral(" border: 2px inset rgb(70, 95, 125); }");
    case ControlStyle::PageGroup:
      return QStringLiteral("%1 { ") + fill +
             QStringLiteral(
                 " color: white; border: 1px solid rgb(140, 140, 140);"
                 " margin-top: 7px; padding-top: 0px; }"
                 "%1::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }");
    // A light top-left edge and a dark bottom-right one, swapped while pressed.
    case ControlStyle::SpinButtons:
      // The rules address the tool buttons inside the control, not the control itself. The border
      // colours run top, right, bottom, left, so white comes first and last for a raised face.
      return QStringLiteral("%1 QToolButton { ") + fill +
             QStringLiteral(
                 " border: 1px solid; border-color: white rgb(96, 96, 96) rgb(96, 96, 96) white; }"
                 "%1 QToolButton:pressed { border-color: rgb(96, 96, 96) white white rgb(96, 96, "
                 "96); }");
    // The trough shows the bar's whole extent before it fills.
    case ControlStyle::ProgressBar:
      return QStringLiteral("%1 { ") + fill +
             QStringLiteral(
                 " border: 1px solid; border-color: rgb(96, 96, 96) white white rgb(96, 96, 96); }"
                 "%1::chunk { background-color: ") +
             CssColour(kActionColour) + QStringLiteral("; }");
  }
  return {};
}

// Every look except Plain, which has no rules beyond the shared font. A look missing here would
// get no rules in the window's sheet, and StyleOf would report it as Plain.
constexpr std::array kStyles = {
    ControlStyle::Area,         ControlStyle::StripButton,  ControlStyle::ChannelLabel,
    ControlStyle::ActionButton, ControlStyle::Field,        ControlStyle::Caption,
    ControlStyle::SilverLabel,  ControlStyle::GraphCaption, ControlStyle::WaitBox,
    ControlStyle::PageGroup,    ControlStyle::PageCaption,  ControlStyle::SpinButtons,
    ControlStyle::ProgressBar};

// Reads the look back from the name ApplyStyle stored. A widget that was never styled has no such
// property and counts as Plain.
ControlStyle StyleOf(const QWidget& widget) {
  const QString name = widget.property(kStyleProperty).toString();
  for (ControlStyle style : kStyles) {
    if (StyleName(style) == name) return style;
  }
  return ControlStyle::Plain;
}

// A control in a colour of its own keeps a sheet of its own, scoped to its
// class as the shared rules are to their controls.
QString OwnStyleSheet(const QWidget& widget, ControlStyle style, QColor background) {
  // arg replaces every %1, so the pressed and focus rules get the class name too.
  return StyleRules(style, background).arg(QString::fromLatin1(widget.metaObject()->className()));
}

}  // namespace

QString CssColour(QColor colour) {
  return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// The fonts are rules too, taken when a control is first styled rather than
// sent to each control as a change of font while it is being made.
QString ControlStyleSheet() {
  const QString font = QStringLiteral("font-family: Arial; font-size: %1px; ");
  // The first rule matches any control that has the property, whatever its value, and gives it
  // Arial at 12 pixels. This is all a Plain control receives.
  QString sheet = QStringLiteral("*[%1] { ").arg(QLatin1String(kStyleProperty)) +
                  font.arg(PixelSize(ControlStyle::Plain)) + QStringLiteral("}");
  for (ControlStyle style : kStyles) {
    const QString selector =
        QStringLiteral("*[%1=\"%2\"]").arg(QLatin1String(kStyleProperty), StyleName(style));
    sheet += StyleRules(style, DefaultBackground(style)).arg(selector);
    // Only looks of another size need a font rule. It weighs the same as the general rule above,
    // one attribute each, and wins because it comes later: a StripButton ends at 13 pixels, a
    // GraphCaption at 16.
    if (PixelSize(style) != PixelSize(ControlStyle::Plain)) {
      sheet += selector + QStringLiteral(" { ") + font.arg(PixelSize(style)) + QStringLiteral("}");
    }
  }
  return sheet;
}

QFont ArialPixels(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  return font;
}

// Call this before the control is first shown: Qt does not match attribute selectors again by
// itself when a property changes later.
void ApplyStyle(QWidget& widget, ControlStyle style) {
  widget.setProperty(kStyleProperty, StyleName(style));
  widget.setProperty(kBackgroundProperty, DefaultBackground(style));
}

void StyleWindow(QWidget& window, ControlStyle style) {
  ApplyStyle(window, style);
  // The window's own look is selected by its class name, the controls' looks by their property.
  window.setStyleSheet(OwnStyleSheet(window, style, DefaultBackground(style)) +
                       ControlStyleSheet());
}

void SetBackgroundColour(QWidget& widget, QColor colour) {
  // Setting a style sheet makes Qt style the widget anew, so a repeated colour stops here.
  if (widget.property(kBackgroundProperty).value<QColor>() == colour) return;
  const auto style = StyleOf(widget);
  widget.setProperty(kBackgroundProperty, colour);
  // A strip button turned red gets a sheet with all of its look's rules and the red fill. Going
  // back to kStripColour empties that sheet, and the window's rules apply again. The font is not
  // part of the own sheet and keeps coming from the window's.
  widget.setStyleSheet(colour == DefaultBackground(style) ? QString()
                                                          : OwnStyleSheet(widget, style, colour));
}

}  // namespace korvel
