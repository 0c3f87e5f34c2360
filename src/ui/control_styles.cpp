/*
 * Turns a control's style into a font and a Qt style sheet and lets the background change later
 * without losing the rest. ApplyStyle comes first: it leaves the style and its background on the
 * widget as dynamic properties, and SetBackgroundColour reads them back to build the sheet anew.
 * The widget itself is the only memory, so no table of styled controls is needed.
 */
#include "ui/control_styles.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace korvel {

namespace {

constexpr char kStyleProperty[] = "korvelStyle";
constexpr char kBackgroundProperty[] = "korvelBackground";

QString Rgb(QColor colour) {
  // Gives "rgb(62, 88, 145)" for kActionColour; alpha is dropped.
  return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// For Plain, Caption, PageCaption and GraphCaption the colour is only remembered, as their sheets
// have no fill.
QColor DefaultBackground(ControlStyle style) {
  switch (style) {
    case ControlStyle::StripButton:
    case ControlStyle::ChannelLabel:
      return kStripColour;
    case ControlStyle::ActionButton:
      return kActionColour;
    case ControlStyle::Field:
    case ControlStyle::SilverLabel:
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

// One style sheet per control, scoped to its own class so children keep
// their own looks.
QString StyleSheet(const QWidget& widget, ControlStyle style, QColor background) {
  // The class name becomes the selector, so a QLabel's sheet starts with "QLabel {".
  const QString type = QString::fromLatin1(widget.metaObject()->className());
  const QString fill = QStringLiteral("background-color: %1;").arg(Rgb(background));
  switch (style) {
    case ControlStyle::Plain:
      return {};
    case ControlStyle::Area:
      return QStringLiteral("%1 { %2 border: none; }").arg(type, fill);
    case ControlStyle::StripButton:
    case ControlStyle::ChannelLabel:
      return QStringLiteral(
                 "%1 { %2 color: white; border: 1px solid rgb(60, 60, 60); }"
                 "%1:pressed { border-style: inset; }")
          .arg(type, fill);
    case ControlStyle::ActionButton:
      return QStringLiteral(
                 "%1 { %2 color: black; border: 1px solid rgb(30, 45, 80); }"
                 "%1:pressed { border-style: inset; }")
          .arg(type, fill);
    case ControlStyle::Field:
      return QStringLiteral("%1 { %2 color: black; }").arg(type, fill);
    case ControlStyle::Caption:
      return QStringLiteral("%1 { color: white; background: transparent; }").arg(type);
    case ControlStyle::SilverLabel:
      return QStringLiteral("%1 { %2 color: black; }").arg(type, fill);
    case ControlStyle::GraphCaption:
      return QStringLiteral("%1 { color: rgb(255, 0, 0); background: transparent; }").arg(type);
    case ControlStyle::WaitBox:
      return QStringLiteral("%1 { %2 border: 2px inset rgb(70, 95, 125); }").arg(type, fill);
    case ControlStyle::PageGroup:
      // The title is placed from the margin's edge, and the 7 px top margin gives it room to sit
      // across the border line.
      return QStringLiteral(
                 "%1 { %2 color: white; border: 1px solid rgb(140, 140, 140);"
                 " margin-top: 7px; padding-top: 0px; }"
                 "%1::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }")
          .arg(type, fill);
    case ControlStyle::PageCaption:
      return QStringLiteral("%1 { color: white; background: transparent; }").arg(type);
  }
  // Reached only by a number outside the enumeration, which the cast from the stored property
  // would let through.
  return {};
}

}  // namespace

QFont ArialPixels(int pixels) {
  QFont font(QStringLiteral("Arial"));
  // A size in pixels keeps the text fitting the fixed pixel layouts; a point size would vary with
  // the screen's resolution.
  font.setPixelSize(pixels);
  return font;
}

void ApplyStyle(QWidget& widget, ControlStyle style) {
  widget.setProperty(kStyleProperty, static_cast<int>(style));
  widget.setProperty(kBackgroundProperty, DefaultBackground(style));
  widget.setFont(ArialPixels(PixelSize(style)));
  widget.setStyleSheet(StyleSheet(widget, style, DefaultBackground(style)));
}

void SetBackgroundColour(QWidget& widget, QColor colour) {
  // An unchanged colour returns early, which spares Qt parsing and applying the sheet again.
  if (widget.property(kBackgroundProperty).value<QColor>() == colour) return;
  // Without an earlier ApplyStyle the property reads as 0, which is Plain, and the new sheet would
  // be empty.
  const auto style = static_cast<ControlStyle>(widget.property(kStyleProperty).toInt());
  widget.setProperty(kBackgroundProperty, colour);
  widget.setStyleSheet(StyleSheet(widget, style, colour));
}

}  // namespace korvel
