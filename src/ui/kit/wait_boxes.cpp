/*
 * Builds two hidden boxes, each with a caption and a progress bar, from one table and keeps
 * pointers to their widgets. The setters then show or hide a box, move its bar or change the
 * progress box's caption. Showing and progress are independent, so a bar can be set while its box
 * is hidden.
 */
#include "ui/kit/wait_boxes.h"

#include <QProgressBar>

#include "ui/kit/form_layout.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

using K = ControlKind;
using S = ControlStyle;

constexpr QRect kBoxRect{307, 317, 365, 84};
constexpr QRect kProgressBoxRect{307, 317, 366, 84};
constexpr QRect kCaptionRect{24, 8, 320, 16};
constexpr QRect kBarRect{24, 40, 297, 17};

// The box is placed in the window, while the caption and the bar are placed in the box's own
// coordinates.
struct WaitBox {
  ControlSpec box;
  ControlSpec caption;
  ControlSpec bar;
};

// The order counts: the constructor pairs entry 0 with busy_ and entry 1 with progress_, and
// SetProgressCaption reads entry 1 for the default text.
const WaitBox kBoxes[] = {
    {{"RzGroupBox10",
      K::GroupBox,
      kBoxRect,
      {},
      S::WaitBox,
      QT_TRANSLATE_NOOP("Korvel", "Connecting")},
     {"RzGroupBox10Caption", K::Label, kCaptionRect,
      QT_TRANSLATE_NOOP("Korvel",
                        "Please wait,connecting  device..............                        "),
      S::Caption},
     {"RzProgressBar2",
      K::ProgressBar,
      kBarRect,
      {},
      S::Plain,
      QT_TRANSLATE_NOOP("Korvel", "Connecting progress")}},
    {{"RzGroupBox6",
      K::GroupBox,
      kProgressBoxRect,
      {},
      S::WaitBox,
      QT_TRANSLATE_NOOP("Korvel", "Sending and receiving")},
     {"RzGroupBox6Caption", K::Label, kCaptionRect,
      QT_TRANSLATE_NOOP("Korvel",
                        "Please wait,sending and receving data.                         "),
      S::Caption},
     {"RzGroupBox6Bar",
      K::ProgressBar,
      kBarRect,
      {},
      S::Plain,
      QT_TRANSLATE_NOOP("Korvel", "Transfer progress")}},
};

void Show(QWidget& box, bool shown) {
  box.setVisible(shown);
  // Siblings created later lie above the box, so it has to be raised each time it is shown.
  if (shown) box.raise();
}

}  // namespace

WaitBoxes::WaitBoxes(QWidget& window) {
  Box* boxes[] = {&busy_, &progress_};
  for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
    QWidget& box = *CreateControl(window, kBoxes[i].box);
    QWidget* caption = CreateControl(box, kBoxes[i].caption);
    *boxes[i] = {&box, caption, CreateControl<QProgressBar>(box, kBoxes[i].bar)};
    // Without an explicit hide, Qt would show the box together with its window.
    box.hide();
  }
}

void WaitBoxes::ShowBusyOverlay(bool shown) { Show(*busy_.box, shown); }

void WaitBoxes::SetBusyProgress(int percent) { busy_.bar->setValue(percent); }

void WaitBoxes::ShowProgressBox(bool shown) { Show(*progress_.box, shown); }

void WaitBoxes::SetProgress(int percent) { progress_.bar->setValue(percent); }

void WaitBoxes::SetProgressCaption(const QString& caption) {
  if (caption.isEmpty()) {
    SetTranslated(*progress_.caption, TextRole::Caption, kBoxes[1].caption.caption);
  } else {
    // Both branches write the same role, so each replaces the other's text. A caption given here
    // is repeated unchanged at a language change, until an empty one brings back the translated
    // default.
    SetLiveText(*progress_.caption, TextRole::Caption, [caption] { return caption; });
  }
}

}  // namespace korvel
