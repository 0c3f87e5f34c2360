#include "controller/change_sender.h"

#include <chrono>

#include "controller/port_list.h"
#include "model/settings_image.h"

namespace korvel {

ChangeSender::ChangeSender(const DspSettings& settings, LinkController& link)
    : settings_(settings), link_(link) {}

SendRoute ChangeSender::Send(const std::vector<int>& slots, ChangeOrigin origin) {
  if (!link_.linkReady() || slots.empty()) return SendRoute::Nothing;
  const bool overUsb = link_.portNumber() == kUsbPort;
  SendRoute route = origin == ChangeOrigin::Control
                        ? SendRoute::Groups
                        : FasterRoute(static_cast<int>(slots.size()), overUsb);
  if (route == SendRoute::Image && link_.busy().busy()) route = SendRoute::Groups;
  if (route == SendRoute::Image) {
    WriteImage(overUsb);
  } else {
    for (const int slot : slots) link_.BuildAndRaise(slot);
  }
  return route;
}

void ChangeSender::WriteImage(bool overUsb) {
  BusyState& busy = link_.busy();
  busy.Begin({ExchangeKind::Restore});
  busy.Progress(0);
  // A slot sent between the two pieces would break the image apart.
  link_.StopPolling();
  // Over USB the reports go out at their own pace: the time differs by line.
  imageWritten_ = link_.clock().CreateTimer(
      "imageWritten", std::chrono::duration_cast<Milliseconds>(ImageRemainderWireTime(overUsb)),
      [this] { OnImageWritten(); });
  link_.WriteSettingsImage(EncodeSettingsImage(settings_), 0, [this] {
    // The image carries every parameter group as the settings hold them
    // now: what waits of them would only say it again. The channel copy and
    // the status request, which no image carries, still go.
    link_.LowerParameterSlots();
    imageWritten_->start();
  });
}

void ChangeSender::OnImageWritten() {
  imageWritten_->stop();
  BusyState& busy = link_.busy();
  busy.Progress(100);
  if (link_.linkReady()) link_.ResumePolling();
  busy.End(ExchangeOutcome::Done);
}

}  // namespace korvel
