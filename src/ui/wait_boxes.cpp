/*
 * Builds two waiting boxes, each with a caption and a progress bar, from one table, and later
 * shows, hides and advances them. The class keeps just the window: its methods find their controls
 * by the names in the table, so a name changed there must be changed in the method too.
 */
#include "ui/wait_boxes.h"

#include <QGroupBox>
#include <QProgressBar>

#include "ui/form_layout.h"

namespace korvel {

namespace {

using K = ControlKind;
using S = ControlStyle;

// The two boxes share a corner and differ by one pixel in width, so if both are visible the one
// raised last covers the other.
constexpr QRect kBoxRect{307, 317, 365, 84};
constexpr QRect kProgressBoxRect{307, 317, 366, 84};
constexpr QRect kCaptionRect{24, 8, 320, 16};
constexpr QRect kBarRect{24, 40, 297, 17};

struct WaitBox {
  ControlSpec box;
  ControlSpec caption;
  ControlSpec bar;
};

const WaitBox kBoxes[] = {
    {{"RzGroupBox10", K::GroupBox, kBoxRect, {}, S::WaitBox, "Connecting"},
     {"RzGroupBox10Caption", K::Label, kCaptionRect,
      "Please wait,connecting  device..............                        ", S::Caption},
     {"RzProgressBar2", K::ProgressBar, kBarRect, {}, S::Plain, "Connecting progress"}},
    {{"RzGroupBox6", K::GroupBox, kProgressBoxRect, {}, S::WaitBox, "Sending and receiving"},
     {"RzGroupBox6Caption", K::Label, kCaptionRect,
      "Please wait,sending and receving data.                         ", S::Caption},
     {"RzGroupBox6Bar", K::ProgressBar, kBarRect, {}, S::Plain, "Transfer progress"}},
};

// Raised on each showing, so that it lies above sibling controls that were made or raised after
// it.
void Show(QWidget& box, bool shown) {
  box.setVisible(shown);
  if (shown) box.raise();
}

}  // namespace

WaitBoxes::WaitBoxes(QWidget& window) : window_(window) {
  for (const WaitBox& spec : kBoxes) {
    // Caption and bar are created inside the box, so they appear and vanish with it. Their
    // rectangles count from its corner: the bar ends at 24 + 297 = 321, within the box's 365.
    QWidget& box = *CreateControl(window_, spec.box);
    CreateControl(box, spec.caption);
    CreateControl(box, spec.bar);
    box.hide();
  }
}

void WaitBoxes::ShowBusyOverlay(bool shown) {
  Show(Control<QGroupBox>(window_, "RzGroupBox10"), shown);
}

void WaitBoxes::SetBusyProgress(int percent) {
  // QProgressBar ignores a value outside its range. Hiding the box does not reset the bar, which
  // keeps its last value until the next call.
  Control<QProgressBar>(window_, "RzProgressBar2").setValue(percent);
}

void WaitBoxes::ShowProgressBox(bool shown) {
  Show(Control<QGroupBox>(window_, "RzGroupBox6"), shown);
}

void WaitBoxes::SetProgress(int percent) {
  Control<QProgressBar>(window_, "RzGroupBox6Bar").setValue(percent);
}

}  // namespace korvel
