#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "clock/clock.h"
#include "controller/link_events.h"
#include "controller/link_log.h"
#include "controller/transport.h"
#include "hid/hid_device.h"
#include "hid/hid_frame_assembler.h"

namespace korvel {

// The processor's USB interface: watches the HID devices, selects the one
// named like the processor, writes frames as output reports and hands the
// frames reassembled from input reports to its receiver (the controller,
// which sends over USB instead of the serial port while a device is
// selected). Everything runs on the user-interface thread.
class HidLink : public UsbLink {
 public:
  struct ListedDevice {
    std::string name;  // DeviceName
    HidDeviceInfo info;
  };

  HidLink(HidBus& bus, Clock& clock, LinkEvents& events);

  // Scans now and then every second (hidapi reports no arrival or removal
  // of its own); where the bus cannot start, says so in the log and never
  // scans.
  void Start();

  // hidActive: the processor's device is selected (and open).
  bool DeviceSelected() const override { return currentHidDevice_ != nullptr; }

  // One frame of up to 64 bytes as one output report.
  void SendFrame(ByteSpan frame) override;
  // The 554 bytes that follow an image write's header, as ten reports.
  void SendImageRemainder(ByteSpan remainder) override;

  void ResetReassembly() override { assembler_.Reset(); }
  void SetReceiver(Receiver receiver) override { receiver_ = std::move(receiver); }
  void SetLinkReadyQuery(LinkReadyQuery linkReady) override { linkReady_ = std::move(linkReady); }
  // The log that the history's lines go to as well; nullptr for none.
  void SetLog(LinkLog* log) { log_ = log; }

  // DevListBox, as the last selection left it.
  const std::vector<ListedDevice>& deviceList() const { return deviceList_; }
  // HidReport, which keeps what earlier frames left behind theirs.
  const HidOutputReport& hidReport() const { return hidReport_; }

 private:
  // Raises arrival, removal and device change for whatever changed since
  // the last scan.
  void Scan();
  void hidctlArrival(const HidDeviceInfo& device);
  void hidctlRemoval(const HidDeviceInfo& device);
  void hidctlDeviceChange();
  void CloseCurrentDevice();
  void hidctlDeviceDataError(const HidError& error);
  void ShowRead(std::span<const std::uint8_t> report);
  void UsbHidSendDataClick();
  void UsbHidSendBigData();
  bool WriteHidReport();
  // A new line of the USB history, in the list and in the log.
  void AddUsbDiagnostic(std::string_view line);

  HidBus& bus_;
  LinkEvents& events_;
  Receiver receiver_;
  LinkReadyQuery linkReady_;
  LinkLog* log_ = nullptr;
  std::unique_ptr<Timer> scanTimer_;
  std::vector<HidDeviceInfo> present_;  // as the last scan found them
  std::vector<ListedDevice> deviceList_;
  std::unique_ptr<HidDevice> currentHidDevice_;
  HidDeviceInfo currentInfo_;
  bool currentReadFailed_ = false;
  HidOutputReport hidReport_{};  // byte 0, the report id, stays 0
  // The image remainder (554 bytes) and the zeros the ninth report reads
  // behind it.
  std::array<std::uint8_t, 584> imageBuffer_{};
  HidFrameAssembler assembler_;
};

}  // namespace korvel
