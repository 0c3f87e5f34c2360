#include "controller/send_route.h"

#include <algorithm>
#include <chrono>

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

}  // namespace

Microseconds ImageRemainderWireTime(bool overUsb) {
  constexpr int remainder = kImageBytes - kImageHeaderBytes;
  if (overUsb) return kReportTime * ((remainder + kReportBytes - 1) / kReportBytes);
  return kSerialByteTime * remainder;
}

Microseconds GroupsWireTime(int groups, bool overUsb) {
  if (groups == 0) return {};
  const Microseconds message = overUsb ? kReportTime : kSerialByteTime * kMessageBytes;
  return (kBeforeMessage + message) * groups + kAfterMessage * (groups - 1);
}

Microseconds ImageWireTime(bool overUsb) {
  // The pause runs from the header's write, while the header is on the line.
  const Microseconds header = overUsb ? kReportTime : kSerialByteTime * kImageHeaderBytes;
  return std::max(header, kPauseAfterImageHeader) + ImageRemainderWireTime(overUsb);
}

SendRoute FasterRoute(int groups, bool overUsb) {
  if (groups == 0) return SendRoute::Nothing;
  return GroupsWireTime(groups, overUsb) <= ImageWireTime(overUsb) ? SendRoute::Groups
                                                                   : SendRoute::Image;
}

}  // namespace korvel
