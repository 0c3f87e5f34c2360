#include "ui/editor_window/delay_page.h"

#include "editing/editing_session.h"
#include "model/decimal_text.h"
#include "ui/editor_window/slider_page.h"

namespace korvel {

namespace {

std::string DelayLabel(int position) { return FormatDelayMs(position); }

constexpr SliderColumn Input(std::string_view slider, std::string_view label) {
  return {slider, label, kMaxInputDelaySteps, "170ms-", "0ms-"};
}
constexpr SliderColumn Output(std::string_view slider, std::string_view label) {
  return {slider, label, kMaxOutputDelaySteps, "30ms-", "0ms-"};
}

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

}  // namespace

SliderPage* CreateDelayPage(EditingSession& session, QWidget* parent) {
  return new SliderPage(
      kDelayPage, [&session](int channel) { return session.settings().delaySteps[channel]; },
      [&session](int channel, int position) { session.SetDelay(channel, position); },
      OneStepWhileHeld(session), parent);
}

}  // namespace korvel
