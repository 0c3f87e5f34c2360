#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace korvel {

// The handful of looks the two windows are made of.
enum class ControlStyle {
  Plain,         // the toolkit's own look, Arial
  Area,          // panels and group boxes in the window colour
  StripButton,   // (95, 95, 95), white Arial 13 px
  ChannelLabel,  // the strip's row labels: as a strip button
  ActionButton,  // connect, preset and file buttons: (62, 88, 145), black Arial 13 px
  Field,         // lists, edit fields and the lower groups' "OK": (192, 192, 192)
  Caption,       // white Arial 13 px text on the area behind it
  SilverLabel,   // the editor's column headers and row captions
  GraphCaption,  // AALabel56: red Arial 16 px
  WaitBox,       // group box in the window colour with a sunken inner border
  PageGroup,     // the editor window's group boxes: white caption on the page colour
  PageCaption,   // white Arial 12 px text on an editor page
  SpinButtons,   // every spin pair: raised (192, 192, 192) faces, sunken while pressed
  ProgressBar,   // a sunken (192, 192, 192) trough filled in the action colour
};

inline constexpr QColor kWindowColour{105, 139, 176};
inline constexpr QColor kStripColour{95, 95, 95};
inline constexpr QColor kActionColour{62, 88, 145};
inline constexpr QColor kFieldColour{192, 192, 192};
inline constexpr QColor kMuteOnColour{255, 0, 0};
inline constexpr QColor kPageColour{80, 80, 80};
inline constexpr QColor kUnselectedTabColour{100, 100, 100};

// "Arial" at a size in pixels; fontconfig resolves it to a metric-compatible
// face (Liberation Sans) where Arial itself is not installed.
QFont ArialPixels(int pixels);

// A colour as style sheets write it: "rgb(r, g, b)".
QString CssColour(QColor colour);

// Marks a control with its look; the looks and their fonts are rules of the
// style sheet of the window the control is in (StyleWindow).
void ApplyStyle(QWidget& widget, ControlStyle style);

// The rules of every look, for a window holding styled controls; a window
// that may stand alone (the editor window) carries them too.
QString ControlStyleSheet();

// The style sheet of a window holding styled controls, and below it of its
// dialogs: the window's own look and the rules of every look.
void StyleWindow(QWidget& window, ControlStyle style);

// A control's background colour, keeping the rest of its style (the strip's
// mute buttons turn red and back).
void SetBackgroundColour(QWidget& widget, QColor colour);

}  // namespace korvel
