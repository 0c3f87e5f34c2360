#include "hid/hid_api_bus.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// These machines have no HID devices of their own; the bus must still list
// what there is and refuse what is not a device, without a crash.
TEST(HidApiBus, ListsAndRefusesWhatIsNoDevice) {
  HidApiBus bus;
  for (const auto& device : bus.Enumerate()) EXPECT_FALSE(device.path.empty());
  bool called = false;
  const auto opened = bus.Open(
      {"/nonexistent/hidraw", 0x0483, 0x5750, "", ""}, [&](auto) { called = true; },
      [&](auto&) { called = true; });
  EXPECT_FALSE(opened.ok());
  EXPECT_FALSE(opened.failure().reason.empty());
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace korvel
