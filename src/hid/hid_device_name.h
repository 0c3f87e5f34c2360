#pragma once

#include <string>
#include <string_view>

#include "hid/hid_device.h"

namespace korvel {

// The processor's USB interface, by name for the selection and by ids for the
// arrival and removal notes.
inline constexpr std::string_view kProcessorDeviceName = "DSPSERIALSUSB02 (Serial=0000001)";
inline constexpr std::uint16_t kProcessorVendorId = 0x0483;
inline constexpr std::uint16_t kProcessorProductId = 0x5750;

// The product name, or "Device VID=xxxx PID=xxxx" when it is empty, then
// " (Serial=...)" when there is a serial number.
std::string DeviceName(const HidDeviceInfo& device);

constexpr bool HasProcessorIds(const HidDeviceInfo& device) {
  return device.vendorId == kProcessorVendorId && device.productId == kProcessorProductId;
}

}  // namespace korvel
