#include "snapshots/settings_sender.h"

#include <algorithm>
#include <chrono>

#include "controller/port_list.h"
#include "model/settings_image.h"

namespace korvel {

namespace {

using namespace std::chrono_literals;

// sendTimer's pick and Timer7's wait before each message, Timer4's pause
// after it; a message is 20 bytes.
constexpr Microseconds kBeforeMessage = 10ms + 200ms;
constexpr Microseconds kAfterMessage = 300ms;
constexpr int kMessageBytes = 20;
constexpr Microseconds kPauseAfterImageHeader = 100ms;
constexpr int kImageHeaderBytes = 10;
// Ten bits a byte at 9600 baud.
constexpr Microseconds kSerialByteTime = 1'000'000us * 10 / 9600;
// A USB report of 64 bytes every millisecond.
constexpr int kReportBytes = 64;
constexpr Microseconds kReportTime = 1ms;

Microseconds RemainderWireTime(bool overUsb) {
  constexpr int remainder = kImageBytes - kImageHeaderBytes;
  if (overUsb) return kReportTime * ((remainder + kReportBytes - 1) / kReportBytes);
  return kSerialByteTime * remainder;
}

}  // namespace

Microseconds GroupsWireTime(int groups, bool overUsb) {
  if (groups == 0) return {};
  const Microseconds message = overUsb ? kReportTime : kSerialByteTime * kMessageBytes;
  return (kBeforeMessage + message) * groups + kAfterMessage * (groups - 1);
}

Microseconds ImageWireTime(bool overUsb) {
  // The pause runs from the header's write, while the header is on the line.
  const Microseconds header = overUsb ? kReportTime : kSerialByteTime * kImageHeaderBytes;
  return std::max(header, kPauseAfterImageHeader) + RemainderWireTime(overUsb);
}

SendRoute FasterRoute(int groups, bool overUsb) {
  if (groups == 0) return SendRoute::Nothing;
  return GroupsWireTime(groups, overUsb) <= ImageWireTime(overUsb) ? SendRoute::Groups
                                                                   : SendRoute::Image;
}

SettingsSender::SettingsSender(const DspSettings& settings, LinkController& link)
    : settings_(settings), link_(link) {}

SendRoute SettingsSender::Send(const std::vector<int>& slots) {
  if (!link_.linkReady() || writing()) return SendRoute::Nothing;
  const bool overUsb = link_.portNumber() == kUsbPort;
  SendRoute route = FasterRoute(static_cast<int>(slots.size()), overUsb);
  if (route == SendRoute::Image && link_.busy().busy()) route = SendRoute::Groups;
  if (route != SendRoute::Image) {
    for (const int slot : slots) link_.BuildAndRaise(slot);
    return route;
  }
  BusyState& busy = link_.busy();
  busy.Begin({ExchangeKind::Restore});
  busy.Progress(0);
  // A slot sent between the two pieces would break the image apart.
  link_.StopPolling();
  link_.WriteSettingsImage(EncodeSettingsImage(settings_), 0);
  // A message of a changed group still waiting was built before the
  // change: it would undo the image. Built again, it carries the same.
  for (const int slot : slots) {
    if (link_.sendQueue().IsRaised(slot)) link_.BuildAndRaise(slot);
  }
  link_.clock().WaitPumping(std::chrono::duration_cast<Milliseconds>(RemainderWireTime(overUsb)));
  busy.Progress(100);
  if (link_.linkReady()) link_.ResumePolling();
  busy.End(ExchangeOutcome::Done);
  return route;
}

}  // namespace korvel
