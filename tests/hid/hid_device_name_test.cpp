/*
 * Checks DeviceName against a table of devices: the product name comes first, or the two ids in
 * hexadecimal when it is empty, and the serial number follows in brackets unless that is empty
 * too.
 */
#include "hid/hid_device_name.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(HidDeviceName, ProductNameOrIdsThenSerial) {
  struct Case {
    HidDeviceInfo device;
    const char* name;
  };
  const Case cases[] = {
      {{"a", 0x0483, 0x5750, "DSPSERIALSUSB02", "0000001"}, "DSPSERIALSUSB02 (Serial=0000001)"},
      {{"b", 0x0483, 0x5750, "", "0000001"}, "Device VID=0483 PID=5750 (Serial=0000001)"},
      // Four lower-case hexadecimal digits.
      {{"c", 0x04D8, 0x000A, "", ""}, "Device VID=04d8 PID=000a"},
      {{"d", 0x046D, 0xC52B, "USB Receiver", ""}, "USB Receiver"},
      {{"e", 0x1234, 0x5678, "Pad ü", "X-1"}, "Pad ü (Serial=X-1)"},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceName(c.device), c.name) << c.device.path;
}

}  // namespace
}  // namespace korvel
