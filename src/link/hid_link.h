#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "link/hid_device.h"
#include "link/hid_frame_assembler.h"

namespace korvel {

// What the USB link needs of the program around it.
class HidLinkHost {
 public:
  virtual ~HidLinkHost() = default;
  // A line of the diagnostic list HistoryListBox.
  virtual void AddToHistory(std::string_view line) = 0;
  // The hidden label lbl_usbhid.
  virtual void SetUsbHidCaption(std::string_view caption) = 0;
  virtual bool LinkReady() const = 0;
  // A frame reassembled from input reports becomes the receive buffer and is
  // dispatched.
  virtual void ReceiveUsbFrame(std::string hexText) = 0;
};

// The processor's USB interface: watches the HID devices, selects the one
// named like the processor, writes frames as output reports and hands the
// frames reassembled from input reports to the host. It replaces the serial
// port while a device is selected. Everything runs on the user-interface
// thread.
class HidLink {
 public:
  struct ListedDevice {
    std::string name;  // DeviceName
    HidDeviceInfo info;
  };

  HidLink(HidBus& bus, HidLinkHost& host);

  // Lists the devices and raises arrival, removal and device change for
  // whatever changed since the last scan; run at start and then periodically.
  void Scan();

  // hidActive: the processor's device is selected (and open).
  bool DeviceSelected() const { return currentHidDevice_ != nullptr; }

  // One frame of up to 64 bytes as one output report.
  void SendFrame(std::span<const std::uint8_t> frame);
  // The 554 bytes that follow an image write's header, as ten reports.
  void SendImageRemainder(std::span<const std::uint8_t> remainder);

  void ResetReassembly() { assembler_.Reset(); }

  // DevListBox, as the last selection left it.
  const std::vector<ListedDevice>& deviceList() const { return deviceList_; }
  // HidReport, which keeps what earlier frames left behind theirs.
  const HidOutputReport& hidReport() const { return hidReport_; }

 private:
  void hidctlArrival(const HidDeviceInfo& device);
  void hidctlRemoval(const HidDeviceInfo& device);
  void hidctlDeviceChange();
  void CloseCurrentDevice();
  void hidctlDeviceDataError(const HidError& error);
  void ShowRead(std::span<const std::uint8_t> report);
  void UsbHidSendDataClick();
  void UsbHidSendBigData();
  bool WriteHidReport();

  HidBus& bus_;
  HidLinkHost& host_;
  std::vector<HidDeviceInfo> present_;  // as the last scan found them
  std::vector<ListedDevice> deviceList_;
  std::unique_ptr<HidDevice> currentHidDevice_;
  HidDeviceInfo currentInfo_;
  bool currentReadFailed_ = false;
  HidOutputReport hidReport_{};
  std::array<std::uint8_t, 584> imageBuffer_{};
  HidFrameAssembler assembler_;
};

}  // namespace korvel
