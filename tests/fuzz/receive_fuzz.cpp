// libFuzzer target: arbitrary bytes arrive at the link in arbitrary pieces
// and at arbitrary times while it connects, polls and sends. The link must
// neither crash nor hang, its receive buffer must stay bounded, and once the
// bytes stop it must notice the silence and end disconnected.

#include <cstdint>
#include <cstdlib>

#include "clock/virtual_clock.h"
#include "controller/link_controller.h"
#include "fuzz/silence_deadline.h"
#include "support/held_settings.h"
#include "support/recording_ui.h"
#include "support/reply_text.h"
#include "support/simulated_serial.h"

using namespace korvel;
using namespace std::chrono_literals;

namespace {

// After every dispatch the buffer is below the reset mark.
constexpr std::size_t kBufferLimit = 1500;

// The replies that let a connect complete, encoded once per process. The
// link itself is made anew for every input (it costs under 1 % of a run),
// so each input starts from the program's start and replays alone.
const Bytes& ImageReply() {
  static const Bytes bytes = *BytesFromHexText(ImageReplyText(DspSettings{}));
  return bytes;
}
const Bytes& NamesReply() {
  static const Bytes bytes = *BytesFromHexText(NamesReplyText({"Flat", "Bass"}));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  VirtualClock clock;
  DspSettings settings;
  HeldSettings heldSettings{settings};
  SimulatedSerial serial{clock};
  RecordingUi ui{clock};
  LinkController link{heldSettings, clock, serial, ui};

  // The first byte may let the processor answer the connect properly, so
  // that the steady state (polling, the send chain) gets fuzzed as well.
  const std::uint8_t start = data[0];
  link.OnConnectButton();
  if (start & 1) serial.Inject(ImageReply());
  clock.AdvanceBy(60ms);
  if (start & 2) serial.Inject(NamesReply());
  clock.AdvanceBy(60ms);

  // Each piece: a control byte (low 6 bits: length - 1; high 2 bits: how
  // long to wait after it), then its bytes.
  std::size_t at = 1;
  int round = 0;
  while (at < size) {
    if (link.connectButton() == ConnectButton::Connects) link.OnConnectButton();
    const std::uint8_t control = data[at++];
    const std::size_t length = std::min<std::size_t>((control & 0x3F) + 1, size - at);
    serial.Inject(ByteSpan(data + at, length));
    at += length;
    static constexpr Milliseconds kWaits[] = {1ms, 20ms, 60ms, 700ms};
    clock.AdvanceBy(kWaits[control >> 6]);
    if (++round % 8 == 0) link.BuildAndRaise(1 + round % kLastParameterSlot);
    if (link.rxHexBuffer().size() >= kBufferLimit) std::abort();
  }
  // Silence from here on: a deadline or the reply timeout must end the link.
  if (!clock.AdvanceUntil([&] { return !link.linkReady(); }, SilenceNoticedWithin(link))) {
    std::abort();
  }
  return 0;
}
