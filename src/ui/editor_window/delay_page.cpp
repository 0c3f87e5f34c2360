/*
 * Sets up the delay page as a SliderPage with six columns, two for inputs and four for outputs.
 * The layout constant gives names, ranges and positions, while the callbacks read each channel's
 * delay steps from the session and write slider moves back to it. An "Align…" button is added
 * through the page's addControls hook.
 */
#include "ui/editor_window/delay_page.h"

#include <QPushButton>

#include "editing/editing_session.h"
#include "model/decimal_text.h"
#include "ui/editor_window/slider_page.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

std::string DelayLabel(int position) { return FormatDelayMs(position); }

// The top mark belongs to the maximum: 8191 steps of about 0.021 ms come to about 170 ms, and an
// output's 1440 steps to about 30 ms. Change the limit and the caption together.
constexpr SliderColumn Input(std::string_view slider, std::string_view label) {
  return {slider, label, kMaxInputDelaySteps, "170ms-", "0ms-"};
}
constexpr SliderColumn Output(std::string_view slider, std::string_view label) {
  return {slider, label, kMaxOutputDelaySteps, "30ms-", "0ms-"};
}

// The columns stand in channel order, inputs 0 and 1 before the outputs; the callbacks in
// CreateDelayPage use the channel number to index delaySteps.
const SliderPageLayout kDelayPage = {
    "DelayPage",
    QT_TRANSLATE_NOOP("Korvel", "delay"),
    {{Input("RzTrackBar2", "AALabel7"), Input("RzTrackBar4", "AALabel12"),
      Output("RzTrackBar6", "AALabel17"), Output("RzTrackBar8", "AALabel22"),
      Output("RzTrackBar10", "AALabel27"), Output("RzTrackBar12", "AALabel32")}},
    {37, 32, 26, 177},
    {20, 213, 64, 16},
    DelayLabel,
};

// Right of Out 4's column, where the channel pages have "Import…", in the
// look of their buttons.
constexpr ControlSpec kAlignButton{"AlignButton",
                                   ControlKind::Button,
                                   {607, 14, 70, 23},
                                   QT_TRANSLATE_NOOP("Korvel", "Align\u2026"),
                                   ControlStyle::Field};

}  // namespace

// The session is captured by reference and must outlive the page.
SliderPage* CreateDelayPage(EditingSession& session, std::function<void()> onAlign,
                            QWidget* parent) {
  auto* page = new SliderPage(
      kDelayPage, [&session](int channel) { return session.settings().delaySteps[channel]; },
      [&session](int channel, int position) { session.SetDelay(channel, position); },
      OneStepWhileHeld(session), parent);
  // Set after the page is constructed, so the button appears when the page calls the hook with the
  // widget it has made.
  page->addControls = [onAlign = std::move(onAlign)](QWidget& made) {
    auto* align = CreateControl<QPushButton>(made, kAlignButton);
    SetTranslated(*align, TextRole::ToolTip,
                  QT_TRANSLATE_NOOP("Korvel",
                                    "Measure when each output's sound arrives and propose the "
                                    "delays that make them arrive together"));
    align->setAutoDefault(false);
    // onAlign is connected as it is, with no test for an empty function, so a real callable must
    // be passed. With the widget as context, Qt drops the connection when that widget is
    // destroyed.
    QObject::connect(align, &QPushButton::clicked, &made, onAlign);
  };
  return page;
}

}  // namespace korvel
