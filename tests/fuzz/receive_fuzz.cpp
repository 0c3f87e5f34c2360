// libFuzzer target: arbitrary bytes arrive at the link in arbitrary pieces
// and at arbitrary times while it connects, polls and sends. The link must
// neither crash nor hang, and its receive buffer must stay bounded.

#include <cstdint>
#include <cstdlib>

#include "clock/virtual_clock.h"
#include "controller/link_controller.h"
#include "support/recording_ui.h"
#include "support/reply_text.h"
#include "support/simulated_serial.h"

using namespace korvel;
using namespace std::chrono_literals;

namespace {

// After every dispatch the buffer is below the reset mark.
constexpr std::size_t kBufferLimit = 1500;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VirtualClock clock;
  DspSettings settings;
  SimulatedSerial serial{clock};
  RecordingUi ui{clock};
  LinkController link{settings, clock, serial, ui};

  // The first byte may let the processor answer the connect properly, so
  // that the steady state (polling, the send chain) gets fuzzed as well.
  if (size == 0) return 0;
  const std::uint8_t start = data[0];
  link.OnConnectButton();
  if (start & 1) serial.InjectText(ImageReplyText(DspSettings{}));
  clock.AdvanceBy(60ms);
  if (start & 2) serial.InjectText(NamesReplyText({"Flat", "Bass"}));
  clock.AdvanceBy(60ms);

  // Each piece: a control byte (low 6 bits: length - 1; high 2 bits: how
  // long to wait after it), then its bytes.
  std::size_t at = 1;
  int round = 0;
  while (at < size) {
    if (link.connectCaption() == kDisconnectCaption) link.OnConnectButton();
    const std::uint8_t control = data[at++];
    const std::size_t length = std::min<std::size_t>((control & 0x3F) + 1, size - at);
    serial.Inject(ByteSpan(data + at, length));
    at += length;
    static constexpr Milliseconds kWaits[] = {1ms, 20ms, 60ms, 700ms};
    clock.AdvanceBy(kWaits[control >> 6]);
    if (++round % 8 == 0) link.BuildAndRaise(1 + round % kLastParameterSlot);
    if (link.rxHexBuffer().size() >= kBufferLimit) std::abort();
  }
  clock.AdvanceBy(5s);
  return 0;
}
