#pragma once

#include "hid/hid_link.h"
#include "sim/hid_reports.h"
#include "sim/processor_engine.h"
#include "support/fake_hid_bus.h"
#include "support/link_fixture.h"
#include "support/usb_attachment.h"

namespace korvel {

// The processor's USB interface as the fake bus lists it.
inline const HidDeviceInfo kProcessorHid{"/dev/hidraw3", 0x0483, 0x5750, "DSPSERIALSUSB02",
                                         "0000001"};

// The link against the simulated processor behind a fake HID device: output
// reports become frames for the processor at the moment they are written,
// and its replies come back as input reports as the clock moves on.
class UsbProcessorRig : public LinkFixture {
 protected:
  UsbProcessorRig() {
    bus.onWrite = [this](const std::string&, std::span<const std::uint8_t> report) {
      const Bytes bytes = fromHost.Take(report);
      if (!bytes.empty()) lastFrame = HexText(bytes);
      engine.Receive(bytes, clock.Now());
      ScheduleReplies();
    };
    usb.Start();
  }

  void PlugProcessor() {
    bus.devices = {kProcessorHid};
    clock.AdvanceBy(1s);
  }

  // Clicks connect and waits until the status reply has been shown and the
  // first poll has gone out.
  bool ConnectToProcessor() {
    link.OnConnectButton();
    return clock.AdvanceUntil([&] { return ui.selections.size() == 2; }, 5s) &&
           clock.AdvanceUntil([&] { return LastFrameWritten() == kPoll; }, 1s);
  }

  // The frame the processor took from the last output report.
  std::string LastFrameWritten() const { return lastFrame; }

  FakeHidBus bus;
  HidLink usb{bus, clock, ui};
  UsbAttachment attachment{link, usb};
  sim::ProcessorEngine engine;
  sim::OutputReportReader fromHost;
  sim::InputReportFramer toHost;
  std::string lastFrame;
  int reportsDelivered = 0;

 private:
  void ScheduleReplies() {
    const auto due = engine.NextDue();
    if (!due || (scheduled_ && *scheduled_ <= *due)) return;
    scheduled_ = *due;
    clock.Schedule(*due, [this, at = *due] {
      if (scheduled_ != at) return;  // superseded by an earlier one
      scheduled_.reset();
      for (const auto& report : toHost.Feed(engine.TakeDue(clock.Now()))) {
        ++reportsDelivered;
        bus.Deliver(kProcessorHid.path, report);
      }
      ScheduleReplies();
    });
  }

  std::optional<Microseconds> scheduled_;
};

}  // namespace korvel
