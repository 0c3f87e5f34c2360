// libFuzzer target: arbitrary input reports of arbitrary sizes reach the USB
// link while it connects and polls, and the device comes and goes between
// them. Reassembly and dispatch must neither crash nor hang, and the receive
// buffer must stay bounded.

#include <cstdint>
#include <cstdlib>

#include "clock/virtual_clock.h"
#include "controller/link_controller.h"
#include "hid/hid_link.h"
#include "support/fake_hid_bus.h"
#include "support/recording_ui.h"
#include "support/simulated_serial.h"
#include "support/usb_attachment.h"

using namespace korvel;
using namespace std::chrono_literals;

namespace {

const HidDeviceInfo kProcessor{"/dev/hidraw3", 0x0483, 0x5750, "DSPSERIALSUSB02", "0000001"};

// After every dispatch the buffer is below the reset mark.
constexpr std::size_t kBufferLimit = 1500;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VirtualClock clock;
  DspSettings settings;
  SimulatedSerial serial{clock};
  RecordingUi ui{clock};
  LinkController link{settings, clock, serial, ui};
  FakeHidBus bus;
  bus.devices = {kProcessor};
  HidLink usb{bus, clock, ui};
  UsbAttachment attachment{link, usb};
  usb.Start();

  // Each report: a control byte (low 6 bits: length - 1; high 2 bits: what
  // happens after it), then its bytes.
  std::size_t at = 0;
  while (at < size) {
    if (link.connectCaption() == kDisconnectCaption) link.OnConnectButton();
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
      case 3:  // unplugged and plugged in again, a scan apart
        bus.devices.clear();
        clock.AdvanceBy(1s);
        bus.devices = {kProcessor};
        clock.AdvanceBy(1s);
        break;
    }
    if (link.rxHexBuffer().size() >= kBufferLimit) std::abort();
  }
  clock.AdvanceBy(5s);
  return 0;
}
