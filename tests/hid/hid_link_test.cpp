/*
 * Drives HidLink against a fake bus, with time moved by hand. Once started, the link enumerates
 * the bus once a second, so a test changes the device list or injects an error, advances the clock
 * and then looks at the history, the caption and the bus counters. Reports delivered by the bus
 * are joined into frames and reach the receive buffer of the fixture's link through the
 * attachment. In the other direction, frames passed to SendFrame and SendImageRemainder end up as
 * 65-byte reports in the bus's list of writes.
 */
#include "hid/hid_link.h"

#include <gtest/gtest.h>

#include "model/settings_image.h"
#include "protocol/image_write.h"
#include "protocol/message_catalogue.h"
#include "support/fake_hid_bus.h"
#include "support/frame_text.h"
#include "support/link_fixture.h"
#include "support/usb_attachment.h"

namespace korvel {
namespace {

// The link looks for the full display name, product name plus serial number, so changing either
// field here makes the selection tests fail.
const HidDeviceInfo kProcessor{"/dev/hidraw3", 0x0483, 0x5750, "DSPSERIALSUSB02", "0000001"};
const HidDeviceInfo kMouse{"/dev/hidraw0", 0x046D, 0xC077, "USB Optical Mouse", ""};

// A 64-byte input report: the bytes of the text, then zeros.
std::vector<std::uint8_t> Report(std::string_view hex) {
  // The result is dereferenced unchecked, so the text must be valid hex.
  std::vector<std::uint8_t> report = *BytesFromHexText(hex);
  report.resize(64);
  return report;
}

class HidLinkTest : public LinkFixture {
 protected:
  // The constructor body runs after the members below are built, so the bus and the attachment are
  // in place before scanning starts.
  HidLinkTest() { usb.Start(); }

  // Plugs the devices in and lets the link notice.
  void Plug(std::vector<HidDeviceInfo> devices) {
    // The list has to change before the clock moves, because the scan that falls due during the
    // advance reads it.
    bus.devices = std::move(devices);
    clock.AdvanceBy(1s);
  }

  // The order matters: usb keeps to a bus built before it, attachment needs usb, and destruction
  // runs the other way round.
  FakeHidBus bus;
  HidLink usb{bus, clock, ui};
  UsbAttachment attachment{link, usb};
};

TEST_F(HidLinkTest, NothingPluggedSelectsNothing) {
  clock.AdvanceBy(1s);
  EXPECT_FALSE(usb.DeviceSelected());
  EXPECT_TRUE(ui.history.empty());
  EXPECT_EQ(bus.opens, 0);
  usb.SendFrame(PollRequest());  // no device: nothing written, nothing logged
  EXPECT_TRUE(bus.written.empty());
  EXPECT_TRUE(ui.history.empty());
}

// The mouse is listed first and still stays closed: the choice goes by name, not by position. The
// device list keeps the order of the bus.
TEST_F(HidLinkTest, ArrivalWhileDisconnectedSelectsTheProcessor) {
  Plug({kMouse, kProcessor});
  EXPECT_EQ(ui.history, (std::vector<std::string>{"Arrival of USB Optical Mouse",
                                                  "Arrival of DSPSERIALSUSB02 (Serial=0000001)"}));
  EXPECT_EQ(ui.usbHidCaption, "已接上设备.");
  EXPECT_TRUE(usb.DeviceSelected());
  EXPECT_TRUE(bus.IsOpen(kProcessor.path));
  EXPECT_FALSE(bus.IsOpen(kMouse.path));
  ASSERT_EQ(usb.deviceList().size(), 2u);
  EXPECT_EQ(usb.deviceList()[0].name, "USB Optical Mouse");
  EXPECT_EQ(usb.deviceList()[1].name, "DSPSERIALSUSB02 (Serial=0000001)");
}

// Arrivals and removals are noted for the mouse as well, but the caption is reserved for the
// processor's ids.
TEST_F(HidLinkTest, OtherDevicesLeaveTheCaptionAlone) {
  Plug({kMouse});
  EXPECT_EQ(ui.history, std::vector<std::string>{"Arrival of USB Optical Mouse"});
  EXPECT_EQ(ui.usbHidCaption, "");
  Plug({});
  EXPECT_EQ(ui.history.back(), "Removal of USB Optical Mouse");
  EXPECT_EQ(ui.usbHidCaption, "");
}

// The path is no part of the name, so both entries match. List order decides, which is why hidraw7
// is opened here and hidraw3 is not.
TEST_F(HidLinkTest, FirstOfTwoSameNamedDevicesWins) {
  HidDeviceInfo second = kProcessor;
  second.path = "/dev/hidraw7";
  Plug({second, kProcessor});
  EXPECT_TRUE(bus.IsOpen(second.path));
  EXPECT_FALSE(bus.IsOpen(kProcessor.path));
}

// The first device has no product name and falls back to its ids; the second differs in the last
// serial digit. Neither equals the wanted name, so no open is even tried.
TEST_F(HidLinkTest, OnlyTheExactNameIsSelected) {
  HidDeviceInfo unnamed = kProcessor;
  unnamed.productName = "";
  HidDeviceInfo otherSerial = kProcessor;
  otherSerial.path = "/dev/hidraw5";
  otherSerial.serialNumber = "0000002";
  Plug({unnamed, otherSerial});
  EXPECT_EQ(usb.deviceList()[0].name, "Device VID=0483 PID=5750 (Serial=0000001)");
  EXPECT_FALSE(usb.DeviceSelected());
  EXPECT_EQ(bus.opens, 0);
  // The ids still mark it as the processor's interface in the notes.
  EXPECT_EQ(ui.usbHidCaption, "已接上设备.");
}

TEST_F(HidLinkTest, RemovalClosesAndDeselects) {
  Plug({kProcessor});
  Plug({});
  EXPECT_EQ(ui.history.back(), "Removal of DSPSERIALSUSB02 (Serial=0000001)");
  EXPECT_EQ(ui.usbHidCaption, "已移除设备.");
  EXPECT_FALSE(usb.DeviceSelected());
  EXPECT_FALSE(bus.IsOpen(kProcessor.path));
  // A frame sent after the removal is dropped without a write.
  usb.SendFrame(PollRequest());
  EXPECT_TRUE(bus.written.empty());
}

// The list changes twice around the processor. One open in total shows that a device still present
// keeps its handle.
TEST_F(HidLinkTest, UnrelatedChangeKeepsTheOpenDevice) {
  Plug({kProcessor});
  Plug({kProcessor, kMouse});
  Plug({kProcessor});
  EXPECT_EQ(bus.opens, 1);
  EXPECT_TRUE(bus.IsOpen(kProcessor.path));
}

TEST_F(HidLinkTest, ADeviceThatCannotBeOpenedIsNotSelected) {
  bus.unopenable.insert(kProcessor.path);
  Plug({kProcessor});
  EXPECT_FALSE(usb.DeviceSelected());
  // The number in brackets is hexadecimal: on Linux, permission denied is error 13, printed as d.
  EXPECT_EQ(ui.history.back(), "OPEN ERROR: Permission denied (d)");
}

TEST_F(HidLinkTest, AfterAReadErrorTheNextScanOpensTheDeviceAfresh) {
  Plug({kProcessor});
  bus.FailRead(kProcessor.path, {5, "Input/output error"});
  EXPECT_EQ(ui.history.back(), "READ ERROR: Input/output error (5)");
  // Unplugged and back within a second: the list looks as before.
  clock.AdvanceBy(1s);
  // The list did not change, so the second open is due to the read error alone.
  EXPECT_EQ(bus.opens, 2);
  EXPECT_TRUE(usb.DeviceSelected());
  clock.AdvanceBy(1s);
  // A successful reopen clears the error; otherwise this scan would open the device a third time.
  EXPECT_EQ(bus.opens, 2);
}

TEST_F(HidLinkTest, AReadErrorIsForgottenWithTheDeviceThatWasUnplugged) {
  Plug({kProcessor});
  bus.Unplug(kProcessor.path, {5, "Input/output error"});
  clock.AdvanceBy(1s);
  EXPECT_FALSE(usb.DeviceSelected());
  // Nothing changes from now on: one enumeration a scan, nothing opened.
  const int enumerations = bus.enumerations;
  // Three seconds give three scans. An error still pending for the unplugged device could show up
  // here as extra enumerations or opens.
  clock.AdvanceBy(3s);
  EXPECT_EQ(bus.enumerations, enumerations + 3);
  EXPECT_EQ(bus.opens, 1);
}

TEST_F(HidLinkTest, InputReportsBecomeFrames) {
  Plug({kProcessor});
  // A frame the dispatcher does not know stays in the receive buffer.
  bus.Deliver(kProcessor.path, Report("A5A5A50053000000000053AA"));
  // The first ten bytes are the header, with a length of 0 in the last two. The 53 AA after them
  // is ignored, and the frame stays incomplete until the next report supplies its ending.
  EXPECT_EQ(link.rxHexBuffer(), "");
  bus.Deliver(kProcessor.path, Report("53AA"));
  EXPECT_EQ(link.rxHexBuffer(), "A5A5A50053000000000053AA");
}

TEST_F(HidLinkTest, RemovalMidFrameForgetsThePartialFrame) {
  Plug({kProcessor});
  bus.Deliver(kProcessor.path, Report("A5A5A50052002100000008"));
  Plug({});
  Plug({kProcessor});
  // A header again, not the end of the frame that was cut off.
  bus.Deliver(kProcessor.path, Report("A5A5A50053000000000053AA"));
  bus.Deliver(kProcessor.path, Report("53AA"));
  EXPECT_EQ(link.rxHexBuffer(), "A5A5A50053000000000053AA");
}

TEST_F(HidLinkTest, WrittenReportIsLogged) {
  Plug({kProcessor});
  // Drops the arrival note, so that the comparison below sees the write alone.
  ui.history.clear();
  usb.SendFrame(PollRequest());
  ASSERT_EQ(bus.written.size(), 1u);
  EXPECT_EQ(bus.written[0].report.size(), 65u);
  std::string zeros;
  // The poll request takes 12 of the 64 data bytes, which leaves 52 zeros. The report id 00 is
  // logged apart, before the data.
  for (int i = 0; i < 52; ++i) zeros += "00 ";
  EXPECT_EQ(ui.history,
            std::vector<std::string>{"W 00  a5 a5 a5 00 a2 00 2b 00 00 00 89 aa " + zeros});
}

TEST_F(HidLinkTest, ShortFrameAfterALongOneKeepsItsResidue) {
  Plug({kProcessor});
  const Bytes status = StatusRequestFrame();  // 20 bytes
  usb.SendFrame(status);
  usb.SendFrame(PollRequest());  // 12 bytes
  const auto& report = bus.written.back().report;
  EXPECT_EQ(report[0], 0x00);
  EXPECT_EQ(FrameText(Bytes(report.begin() + 1, report.begin() + 13)), FrameText(PollRequest()));
  // Bytes 13..20 still hold the status request's last eight bytes.
  EXPECT_EQ(FrameText(Bytes(report.begin() + 13, report.begin() + 21)),
            FrameText(Bytes(status.begin() + 12, status.end())));
  // Index 0 is the report id, so the 20-byte status request filled 1 to 20 and its last two bytes
  // lie at 19 and 20. The 12-byte poll request overwrote only 1 to 12.
  EXPECT_EQ(usb.hidReport()[19], 0x8B);
  EXPECT_EQ(usb.hidReport()[20], 0xAA);
}

TEST_F(HidLinkTest, FailedWriteIsLogged) {
  Plug({kProcessor});
  bus.writesBeforeFailure = 0;
  usb.SendFrame(PollRequest());
  // Again hexadecimal: no such device is error 19 on Linux, which is 13 in hex.
  EXPECT_EQ(ui.history.back(), "WRITE ERROR: No such device (13)");
}

class HidImageWriteTest : public HidLinkTest {
 protected:
  void SetUp() override {
    Plug({kProcessor});
    DspSettings settings;
    settings.gainIndex[2] = 17;
    settings.bandQIndex[30] = 5;
    const std::string image = EncodeSettingsImage(settings);
    header = SettingsWriteHeader(4);
    remainder = *SettingsWritePayload(image, 4);
    // A fatal failure in SetUp keeps the test body from running, so the fixed offsets used there
    // can rely on 554 bytes.
    ASSERT_EQ(remainder.size(), 554u);
    bus.written.clear();
    ui.history.clear();
  }

  Bytes header, remainder;
};

TEST_F(HidImageWriteTest, TenReportsByteForByte) {
  usb.SendFrame(header);
  usb.SendImageRemainder(remainder);
  ASSERT_EQ(bus.written.size(), 11u);
  // The last two header bytes, 0228, are the data length: 552 in decimal, which with checksum and
  // AA makes the 554 bytes of the remainder.
  EXPECT_EQ(FrameText(Bytes(bus.written[0].report.begin() + 1, bus.written[0].report.begin() + 11)),
            "A5A5A500A10429000228");
  // Nine reports: the whole remainder (552 data bytes, checksum, AA), then 22 zeros.
  Bytes nine;
  for (int k = 1; k <= 9; ++k) {
    const auto& report = bus.written[k].report;
    ASSERT_EQ(report.size(), 65u);
    EXPECT_EQ(report[0], 0x00);
    nine.insert(nine.end(), report.begin() + 1, report.end());
  }
  Bytes expected = remainder;
  expected.resize(576, 0x00);
  EXPECT_EQ(FrameText(nine), FrameText(expected));
  // The tenth: the last 40 data bytes, the checksum twice, AA, 21 zeros.
  Bytes tenth(remainder.begin() + 512, remainder.begin() + 552);
  tenth.push_back(remainder[552]);
  tenth.push_back(remainder[552]);
  tenth.push_back(0xAA);
  tenth.resize(64, 0x00);
  const auto& report = bus.written[10].report;
  EXPECT_EQ(report[0], 0x00);
  EXPECT_EQ(FrameText(Bytes(report.begin() + 1, report.end())), FrameText(tenth));
  EXPECT_EQ(ui.history.size(), 11u);
}

// Three writes succeed and are logged, and the fourth adds the error line. Carrying on through all
// ten reports would leave ten lines instead of four.
TEST_F(HidImageWriteTest, StopsAtTheFirstFailedWrite) {
  bus.writesBeforeFailure = 3;
  usb.SendImageRemainder(remainder);
  EXPECT_EQ(bus.written.size(), 3u);
  ASSERT_EQ(ui.history.size(), 4u);
  EXPECT_EQ(ui.history.back(), "WRITE ERROR: No such device (13)");
}

}  // namespace
}  // namespace korvel
