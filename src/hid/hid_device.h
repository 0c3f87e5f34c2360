#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/result.h"

namespace korvel {

// The processor's USB interface: 64-byte input and output reports without
// report numbers, so an output report travels as report id 0 plus 64 bytes.
inline constexpr std::size_t kHidReportDataBytes = 64;
inline constexpr std::size_t kHidOutputReportBytes = 1 + kHidReportDataBytes;
using HidOutputReport = std::array<std::uint8_t, kHidOutputReportBytes>;

// One HID device as the system lists it. Names are UTF-8.
struct HidDeviceInfo {
  std::string path;
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  std::string productName;
  std::string serialNumber;
  bool operator==(const HidDeviceInfo&) const = default;
};

// A failed operation: the system's error code and its message text.
using HidError = Failure;

// An open device. Closing it is destroying it: once the destructor has
// returned, neither of its handlers is called again.
class HidDevice {
 public:
  virtual ~HidDevice() = default;
  // One output report: the report id, then the report data. The bytes
  // written, including the report id.
  virtual Result<std::size_t> Write(std::span<const std::uint8_t> report) = 0;
};

// The system's HID devices. Everything here, the handlers included, runs on
// the user-interface thread.
class HidBus {
 public:
  // One input report, without its report id, in the order the device sent them.
  using ReportHandler = std::function<void(std::span<const std::uint8_t>)>;
  // Reading failed; no report follows.
  using ErrorHandler = std::function<void(const HidError&)>;

  using OpenResult = Result<std::unique_ptr<HidDevice>>;

  virtual ~HidBus() = default;
  // Why the system's HID devices cannot be reached at all; empty when they
  // can. A bus that failed to start lists no device.
  virtual std::string StartFailure() const { return {}; }
  virtual std::vector<HidDeviceInfo> Enumerate() = 0;
  virtual OpenResult Open(const HidDeviceInfo& info, ReportHandler onReport,
                          ErrorHandler onError) = 0;
};

}  // namespace korvel
