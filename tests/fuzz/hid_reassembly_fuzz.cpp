// libFuzzer target: arbitrary input reports of arbitrary sizes reach the USB
// link while it connects and polls, and the device comes and goes between
// them, also in the middle of a frame. Reassembly and dispatch must neither
// crash nor hang, the receive buffer must stay bounded, and once the reports
// stop the link must notice the silence and end disconnected.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "clock/virtual_clock.h"
#include "controller/link_controller.h"
#include "fuzz/silence_deadline.h"
#include "hid/hid_link.h"
#include "sim/hid_reports.h"
#include "support/fake_hid_bus.h"
#include "support/held_settings.h"
#include "support/recording_ui.h"
#include "support/reply_text.h"
#include "support/simulated_serial.h"
#include "support/usb_attachment.h"

using namespace korvel;
using namespace std::chrono_literals;

namespace {

const HidDeviceInfo kProcessor{"/dev/hidraw3", 0x0483, 0x5750, "DSPSERIALSUSB02", "0000001"};

// After every dispatch the buffer is below the reset mark.
constexpr std::size_t kBufferLimit = 1500;

// A reply in the processor's input reports.
std::vector<sim::InputReport> AsReports(const std::string& replyText) {
  sim::InputReportFramer framer;
  return framer.Feed(*BytesFromHexText(replyText));
}

// The replies that let a connect complete, framed once per process. The
// link itself is made anew for every input (it costs under 1 % of a run),
// so each input starts from the program's start and replays alone.
const std::vector<sim::InputReport>& ImageReports() {
  static const auto reports = AsReports(ImageReplyText(DspSettings{}));
  return reports;
}
const std::vector<sim::InputReport>& NamesReports() {
  static const auto reports = AsReports(NamesReplyText({"Flat", "Bass"}));
  return reports;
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
  FakeHidBus bus;
  bus.devices = {kProcessor};
  HidLink usb{bus, clock, ui};
  UsbAttachment attachment{link, usb};
  usb.Start();
  const auto deliver = [&](const auto& reports) {
    for (const auto& report : reports) bus.Deliver(kProcessor.path, report);
  };

  // The first byte may let the processor answer the connect properly, so
  // that the steady state (polling, the send chain) gets fuzzed as well.
  const std::uint8_t start = data[0];
  link.OnConnectButton();
  if (start & 1) deliver(ImageReports());
  clock.AdvanceBy(20ms);
  if (start & 2) deliver(NamesReports());
  clock.AdvanceBy(20ms);

  // Each report: a control byte (low 6 bits: length - 1; high 2 bits: what
  // happens after it), then its bytes.
  std::size_t at = 1;
  while (at < size) {
    if (link.connectButton() == ConnectButton::Connects) link.OnConnectButton();
    const std::uint8_t control = data[at++];
    const std::size_t length = std::min<std::size_t>((control & 0x3F) + 1, size - at);
    bus.Deliver(kProcessor.path, std::span(data + at, length));
    at += length;
    switch (control >> 6) {
      case 1:
        clock.AdvanceBy(20ms);
        break;
      case 2:
        clock.AdvanceBy(700ms);
        break;
      case 3:  // pulled out, perhaps mid-frame, and plugged in again a scan later
        bus.Unplug(kProcessor.path, {5, "Input/output error"});
        clock.AdvanceBy(1s);
        bus.devices = {kProcessor};
        clock.AdvanceBy(1s);
        break;
    }
    if (link.rxHexBuffer().size() >= kBufferLimit) std::abort();
  }
  // Silence from here on: a deadline or the reply timeout must end the link.
  if (!clock.AdvanceUntil([&] { return !link.linkReady(); }, SilenceNoticedWithin(link))) {
    std::abort();
  }
  return 0;
}
