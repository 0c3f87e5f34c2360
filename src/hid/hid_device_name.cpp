/*
 * Builds the label that HidLink lists, logs and compares with kProcessorDeviceName, so a format
 * change here would stop the processor being selected.
 */
#include "hid/hid_device_name.h"

#include <cstdio>

namespace korvel {

std::string DeviceName(const HidDeviceInfo& device) {
  std::string name = device.productName;
  if (name.empty()) {
    char ids[32];
    std::snprintf(ids, sizeof ids, "Device VID=%.4x PID=%.4x", device.vendorId, device.productId);
    name = ids;
  }
  if (!device.serialNumber.empty()) name += " (Serial=" + device.serialNumber + ")";
  return name;
}

}  // namespace korvel
