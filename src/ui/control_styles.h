#pragma once

#include <QColor>
#include <QFont>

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

void ApplyStyle(QWidget& widget, ControlStyle style);

// A control's background colour, keeping the rest of its style (the strip's
// mute buttons turn red and back).
void SetBackgroundColour(QWidget& widget, QColor colour);

}  // namespace korvel
