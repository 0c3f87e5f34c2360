/*
 * Keeps one HID device, chosen by name, open while it is plugged in, and carries frames to and
 * from it. A timer rescans the bus; differences from the last list become notes and captions, and
 * then the device is opened, kept or closed. Input reports pass through the assembler, and
 * finished frames go to the receiver. Output goes through a single report buffer that is reused
 * between sends. A read error only sets a flag, which makes the next scan reopen the device.
 */
#include "hid/hid_link.h"

#include <algorithm>
#include <utility>

#include "hid/hid_device_name.h"
#include "hid/usb_diagnostic_lines.h"

namespace korvel {

namespace {

constexpr Milliseconds kScanInterval{1000};
constexpr std::string_view kDeviceAttachedCaption = "已接上设备.";
constexpr std::string_view kDeviceRemovedCaption = "已移除设备.";

// Compares all fields, so the same product on another path counts as a different device.
bool Contains(const std::vector<HidDeviceInfo>& devices, const HidDeviceInfo& device) {
  return std::find(devices.begin(), devices.end(), device) != devices.end();
}

}  // namespace

HidLink::HidLink(HidBus& bus, Clock& clock, LinkEvents& events)
    : bus_(bus),
      events_(events),
      scanTimer_(clock.CreateTimer("hidScan", kScanInterval, [this] { Scan(); })) {}

void HidLink::Start() {
  // Without a working bus neither the first scan nor the timer runs.
  if (const std::string failure = bus_.StartFailure(); !failure.empty()) {
    if (log_ != nullptr) {
      log_->Note(LogCategory::Usb,
                 "cannot start (" + failure + "): the program goes on without USB");
    }
    return;
  }
  Scan();
  scanTimer_->start();
}

void HidLink::Scan() {
  std::vector<HidDeviceInfo> present = bus_.Enumerate();
  // A device whose reader failed is opened afresh, also when it came back
  // between two scans and so looks unchanged.
  if (present == present_ && !currentReadFailed_) return;
  // Both lists are needed: what only the old one holds was removed, what only the new one holds
  // has arrived. Removals are told first, so a device that changed its path reads as gone, then
  // back.
  const std::vector<HidDeviceInfo> before = std::exchange(present_, std::move(present));
  for (const auto& device : before)
    if (!Contains(present_, device)) hidctlRemoval(device);
  for (const auto& device : present_)
    if (!Contains(before, device)) hidctlArrival(device);
  hidctlDeviceChange();
}

void HidLink::hidctlArrival(const HidDeviceInfo& device) {
  AddUsbDiagnostic("Arrival of " + DeviceName(device));
  if (!HasProcessorIds(device)) return;
  events_.UsbHidCaption(kDeviceAttachedCaption);
  // An unset linkReady_ counts as not ready.
  if (!(linkReady_ && linkReady_())) hidctlDeviceChange();
}

void HidLink::hidctlRemoval(const HidDeviceInfo& device) {
  AddUsbDiagnostic("Removal of " + DeviceName(device));
  if (HasProcessorIds(device)) events_.UsbHidCaption(kDeviceRemovedCaption);
}

void HidLink::hidctlDeviceChange() {
  deviceList_.clear();
  // Braced initialisers run left to right, so the name is made before the info is moved away.
  for (auto& info : bus_.Enumerate()) deviceList_.push_back({DeviceName(info), std::move(info)});
  // The full name decides, not the ids, so a device with the processor's ids but another name gets
  // its caption and is still not opened.
  const auto match = std::find_if(deviceList_.begin(), deviceList_.end(), [](const auto& entry) {
    return entry.name == kProcessorDeviceName;
  });
  if (match == deviceList_.end()) {
    CloseCurrentDevice();
    return;
  }
  // Reopening the device that is already open would lose the reports in flight.
  if (currentHidDevice_ && currentInfo_ == match->info && !currentReadFailed_) return;
  // Closing first also clears the read failure and any half-collected frame, which must not mix
  // with the new device's reports.
  CloseCurrentDevice();
  auto opened = bus_.Open(
      match->info, [this](std::span<const std::uint8_t> report) { ShowRead(report); },
      [this](const HidError& error) { hidctlDeviceDataError(error); });
  if (!opened) {
    AddUsbDiagnostic(OpenErrorLine(opened.failure()));
    return;
  }
  currentHidDevice_ = std::move(*opened);
  currentInfo_ = match->info;
  currentReadFailed_ = false;
}

void HidLink::CloseCurrentDevice() {
  currentHidDevice_.reset();
  currentReadFailed_ = false;
  // The rest of a frame being collected can never come.
  assembler_.Reset();
}

void HidLink::hidctlDeviceDataError(const HidError& error) {
  // The device is not closed inside its own handler; the flag gets the next scan past its "nothing
  // changed" return.
  currentReadFailed_ = true;
  AddUsbDiagnostic(ReadErrorLine(error));
}

void HidLink::ShowRead(std::span<const std::uint8_t> report) {
  if (auto frame = assembler_.Add(report)) {
    if (receiver_) receiver_(std::move(*frame));
  }
}

void HidLink::SendFrame(ByteSpan frame) {
  // Bytes after the frame keep what earlier frames left there.
  std::copy_n(frame.begin(), std::min(frame.size(), kHidReportDataBytes), hidReport_.begin() + 1);
  UsbHidSendDataClick();
}

void HidLink::SendImageRemainder(ByteSpan remainder) {
  // 552 data bytes, then the checksum at 552 and AA at 553.
  constexpr std::size_t kRemainderBytes = 554;
  std::copy_n(remainder.begin(), std::min(remainder.size(), kRemainderBytes), imageBuffer_.begin());
  UsbHidSendBigData();
}

void HidLink::UsbHidSendDataClick() {
  // With no device open the frame is dropped without a note.
  if (currentHidDevice_) WriteHidReport();
}

void HidLink::UsbHidSendBigData() {
  if (!currentHidDevice_) return;
  // Nine reports carry the whole remainder and the zeros behind it...
  constexpr int kFullReports = 9;
  for (int k = 0; k < kFullReports; ++k) {
    const auto from = imageBuffer_.begin() + k * kHidReportDataBytes;
    std::copy_n(from, kHidReportDataBytes, hidReport_.begin() + 1);
    // After a failed write the rest of the image is not sent, the tenth report included.
    if (!WriteHidReport()) return;
  }
  // ...and a tenth repeats the last 40 data bytes, then the checksum twice and AA.
  constexpr std::size_t kLastDataStart = 512, kLastDataBytes = 40, kChecksumAt = 552;
  std::copy_n(imageBuffer_.begin() + kLastDataStart, kLastDataBytes, hidReport_.begin() + 1);
  // Byte 41 still holds the checksum from the ninth report (552 - 512 + 1 = 41), so this second
  // copy at 42 makes it appear twice, with AA behind it at 43.
  hidReport_[42] = imageBuffer_[kChecksumAt];
  hidReport_[43] = imageBuffer_[kChecksumAt + 1];
  WriteHidReport();
}

void HidLink::AddUsbDiagnostic(std::string_view line) {
  events_.UsbDiagnostic(line);
  if (log_ != nullptr) log_->Note(LogCategory::Usb, line);
}

// Needs an open device, which both callers check. Success and failure alike leave a diagnostic
// line.
bool HidLink::WriteHidReport() {
  const Result<std::size_t> written = currentHidDevice_->Write(hidReport_);
  AddUsbDiagnostic(written ? WrittenReportLine(hidReport_, *written)
                           : WriteErrorLine(written.failure()));
  return written.ok();
}

}  // namespace korvel
