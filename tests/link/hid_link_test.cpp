/*
 * Tests HidLink on its own: a fake bus stands on one side and a recording host on the other, with
 * no clock between them. Each scan is called directly and has done its work when it returns. The
 * link reports notes, caption and complete frames to the host, and asks it whether the connection
 * is ready. Tests change the bus, scan, and compare what the host recorded with what the bus
 * counted, while outgoing frames are checked as the raw reports the bus received.
 */
#include "link/hid_link.h"

#include <gtest/gtest.h>

#include "link/fake_hid_bus.h"
#include "link/frame_text.h"
#include "link/image_write.h"
#include "link/message_catalogue.h"
#include "model/settings_image.h"

namespace korvel {
namespace {

const HidDeviceInfo kProcessor{"/dev/hidraw3", 0x0483, 0x5750, "DSPSERIALSUSB02", "0000001"};
const HidDeviceInfo kMouse{"/dev/hidraw0", 0x046D, 0xC077, "USB Optical Mouse", ""};

// Keeps what the link reports in plain public fields, in order of arrival. The history and the
// frames accumulate, whereas the caption holds just the latest text.
class RecordingHost : public HidLinkHost {
 public:
  // The view is copied into a string of its own, since the caller's text need not outlive the
  // call.
  void AddToHistory(std::string_view line) override { history.emplace_back(line); }
  void SetUsbHidCaption(std::string_view text) override { caption = text; }
  bool LinkReady() const override { return linkReady; }
  void ReceiveUsbFrame(std::string hexText) override { frames.push_back(std::move(hexText)); }

  std::vector<std::string> history;
  std::string caption;
  // Starts out as not ready; a test that wants the connected case must set it before scanning.
  bool linkReady = false;
  std::vector<std::string> frames;
};

class HidLinkTest : public testing::Test {
 protected:
  // Plugs the devices in and lets the link notice.
  void Plug(std::vector<HidDeviceInfo> devices) {
    bus.devices = std::move(devices);
    // The scan runs synchronously, so its effects can be checked straight after Plug.
    link.Scan();
  }

  // The link is handed references to the bus and the host, so it is declared last and destroyed
  // first.
  FakeHidBus bus;
  RecordingHost host;
  HidLink link{bus, host};
};

TEST_F(HidLinkTest, NothingPluggedSelectsNothing) {
  link.Scan();
  EXPECT_FALSE(link.DeviceSelected());
  EXPECT_TRUE(host.history.empty());
  EXPECT_EQ(bus.opens, 0);
  // With nothing selected, SendFrame returns quietly instead of logging a write error.
  link.SendFrame(PollRequest());  // no device: nothing written, nothing logged
  EXPECT_TRUE(bus.written.empty());
  EXPECT_TRUE(host.history.empty());
}

// Both arrivals are noted in list order, but just the processor is opened, although the mouse
// comes first.
TEST_F(HidLinkTest, ArrivalWhileDisconnectedSelectsTheProcessor) {
  Plug({kMouse, kProcessor});
  EXPECT_EQ(host.history,
            (std::vector<std::string>{"Arrival of USB Optical Mouse",
                                      "Arrival of DSPSERIALSUSB02 (Serial=0000001)"}));
  EXPECT_EQ(host.caption, "已接上设备.");
  EXPECT_TRUE(link.DeviceSelected());
  EXPECT_TRUE(bus.IsOpen(kProcessor.path));
  EXPECT_FALSE(bus.IsOpen(kMouse.path));
  ASSERT_EQ(link.deviceList().size(), 2u);
  EXPECT_EQ(link.deviceList()[0].name, "USB Optical Mouse");
  EXPECT_EQ(link.deviceList()[1].name, "DSPSERIALSUSB02 (Serial=0000001)");
}

// The caption is still empty after both scans, which shows that neither arrival nor removal of a
// foreign device touches it.
TEST_F(HidLinkTest, OtherDevicesLeaveTheCaptionAlone) {
  Plug({kMouse});
  EXPECT_EQ(host.history, std::vector<std::string>{"Arrival of USB Optical Mouse"});
  EXPECT_EQ(host.caption, "");
  Plug({});
  EXPECT_EQ(host.history.back(), "Removal of USB Optical Mouse");
  EXPECT_EQ(host.caption, "");
}

TEST_F(HidLinkTest, FirstOfTwoSameNamedDevicesWins) {
  HidDeviceInfo second = kProcessor;
  second.path = "/dev/hidraw7";
  // The higher path is put first on purpose: a choice by lowest path would open hidraw3 and fail
  // here.
  Plug({second, kProcessor});
  EXPECT_TRUE(bus.IsOpen(second.path));
  EXPECT_FALSE(bus.IsOpen(kProcessor.path));
}

TEST_F(HidLinkTest, OnlyTheExactNameIsSelected) {
  HidDeviceInfo unnamed = kProcessor;
  unnamed.productName = "";
  HidDeviceInfo otherSerial = kProcessor;
  otherSerial.path = "/dev/hidraw5";
  otherSerial.serialNumber = "0000002";
  // The entries show up as "Device VID=0483 PID=5750 (Serial=0000001)" and "DSPSERIALSUSB02
  // (Serial=0000002)". Each differs from the wanted name in one part, and that is enough to leave
  // both closed.
  Plug({unnamed, otherSerial});
  EXPECT_EQ(link.deviceList()[0].name, "Device VID=0483 PID=5750 (Serial=0000001)");
  EXPECT_FALSE(link.DeviceSelected());
  EXPECT_EQ(bus.opens, 0);
  // The ids still mark it as the processor's interface in the notes.
  EXPECT_EQ(host.caption, "已接上设备.");
}

TEST_F(HidLinkTest, ArrivalWhileConnectedWaitsForTheDeviceChange) {
  host.linkReady = true;
  Plug({kProcessor});
  // Selected once, by the device change, not again by the arrival.
  EXPECT_TRUE(link.DeviceSelected());
  // A second selection on arrival would raise this count to 2.
  EXPECT_EQ(bus.opens, 1);
}

// The second scan finds an empty list, so the link has to close its handle as well as forget the
// selection. The frame sent afterwards must not reach the bus.
TEST_F(HidLinkTest, RemovalClosesAndDeselects) {
  Plug({kProcessor});
  Plug({});
  EXPECT_EQ(host.history.back(), "Removal of DSPSERIALSUSB02 (Serial=0000001)");
  EXPECT_EQ(host.caption, "已移除设备.");
  EXPECT_FALSE(link.DeviceSelected());
  EXPECT_FALSE(bus.IsOpen(kProcessor.path));
  link.SendFrame(PollRequest());
  EXPECT_TRUE(bus.written.empty());
}

TEST_F(HidLinkTest, UnrelatedChangeKeepsTheOpenDevice) {
  Plug({kProcessor});
  Plug({kProcessor, kMouse});
  Plug({kProcessor});
  // Neither adding nor removing the mouse may reopen the processor, since a reopen would interrupt
  // its traffic.
  EXPECT_EQ(bus.opens, 1);
  EXPECT_TRUE(bus.IsOpen(kProcessor.path));
}

TEST_F(HidLinkTest, ADeviceThatCannotBeOpenedIsNotSelected) {
  // Must be set before Plug, because the open is tried during that scan.
  bus.unopenable.insert(kProcessor.path);
  Plug({kProcessor});
  EXPECT_FALSE(link.DeviceSelected());
  EXPECT_EQ(host.history.back(), "OPEN ERROR: Permission denied (d)");
}

TEST_F(HidLinkTest, ReadErrorIsLoggedAndTheDeviceReopenedOnTheNextChange) {
  Plug({kProcessor});
  bus.FailRead(kProcessor.path, {5, "Input/output error"});
  EXPECT_EQ(host.history.back(), "READ ERROR: Input/output error (5)");
  // The mouse is there to make the list differ from the last scan. Without the read error the same
  // change leaves the count of opens at 1; after the error it rises to 2.
  Plug({kProcessor, kMouse});
  EXPECT_EQ(bus.opens, 2);
  EXPECT_TRUE(link.DeviceSelected());
}

TEST_F(HidLinkTest, InputReportsBecomeFrames) {
  Plug({kProcessor});
  // Twelve bytes padded to a full report. The first ten form the header, whose length of 0 means
  // that one more report follows with the checksum and AA.
  std::vector<std::uint8_t> header = *BytesFromHexText("A5A5A50051000000000051AA");
  header.resize(64);
  std::vector<std::uint8_t> last{0x51, 0xAA};
  last.resize(64);
  bus.Deliver(kProcessor.path, header);
  EXPECT_TRUE(host.frames.empty());
  bus.Deliver(kProcessor.path, last);
  // Ten bytes come from the first report and two from the second, giving 24 hex digits; the
  // padding of both is left out.
  EXPECT_EQ(host.frames, std::vector<std::string>{"A5A5A50051000000000051AA"});
}

TEST_F(HidLinkTest, RemovalMidFrameForgetsThePartialFrame) {
  Plug({kProcessor});
  std::vector<std::uint8_t> header = *BytesFromHexText("A5A5A50052002100000008");
  header.resize(64);
  bus.Deliver(kProcessor.path, header);
  // Unplugging has to discard the bytes collected so far. If they survived, the next header would
  // be taken as the end of the old frame, and the frame coming out would be a mixture of the two.
  Plug({});
  Plug({kProcessor});
  std::vector<std::uint8_t> ack = *BytesFromHexText("A5A5A50051000000000051AA");
  ack.resize(64);
  std::vector<std::uint8_t> last{0x51, 0xAA};
  last.resize(64);
  bus.Deliver(kProcessor.path, ack);
  bus.Deliver(kProcessor.path, last);
  EXPECT_EQ(host.frames, std::vector<std::string>{"A5A5A50051000000000051AA"});
}

TEST_F(HidLinkTest, WrittenReportIsLogged) {
  Plug({kProcessor});
  host.history.clear();
  link.SendFrame(PollRequest());
  ASSERT_EQ(bus.written.size(), 1u);
  // One report id byte and 64 data bytes.
  EXPECT_EQ(bus.written[0].report.size(), 65u);
  std::string zeros;
  for (int i = 0; i < 52; ++i) zeros += "00 ";
  EXPECT_EQ(host.history,
            std::vector<std::string>{"W 00  a5 a5 a5 00 a2 00 2b 00 00 00 89 aa " + zeros});
}

// The link reuses one report buffer and does not clear it between frames, so a shorter frame
// leaves the tail of the longer one behind it. Clearing the buffer would change the bytes sent and
// fail this test.
TEST_F(HidLinkTest, ShortFrameAfterALongOneKeepsItsResidue) {
  Plug({kProcessor});
  const Bytes status = StatusRequestFrame();  // 20 bytes
  link.SendFrame(status);
  link.SendFrame(PollRequest());  // 12 bytes
  const auto& report = bus.written.back().report;
  EXPECT_EQ(report[0], 0x00);
  EXPECT_EQ(FrameText(Bytes(report.begin() + 1, report.begin() + 13)), FrameText(PollRequest()));
  // Bytes 13..20 still hold the status request's last eight bytes.
  EXPECT_EQ(FrameText(Bytes(report.begin() + 13, report.begin() + 21)),
            FrameText(Bytes(status.begin() + 12, status.end())));
  EXPECT_EQ(link.hidReport()[19], 0x8B);
  EXPECT_EQ(link.hidReport()[20], 0xAA);
}

TEST_F(HidLinkTest, FailedWriteIsLogged) {
  Plug({kProcessor});
  // Zero makes the very next write fail.
  bus.writesBeforeFailure = 0;
  link.SendFrame(PollRequest());
  EXPECT_EQ(host.history.back(), "WRITE ERROR: No such device (13)");
}

class HidImageWriteTest : public HidLinkTest {
 protected:
  // Two settings are given values of their own before encoding. The buffers are cleared last, so
  // that the tests count their own writes and log lines from zero.
  void SetUp() override {
    Plug({kProcessor});
    DspSettings settings;
    settings.gainIndex[2] = 17;
    settings.bandQIndex[30] = 5;
    const std::string image = EncodeSettingsImage(settings);
    header = SettingsWriteHeader(4);
    remainder = *SettingsWritePayload(image, 4);
    ASSERT_EQ(remainder.size(), 554u);
    bus.written.clear();
    host.history.clear();
  }

  Bytes header, remainder;
};

TEST_F(HidImageWriteTest, TenReportsByteForByte) {
  link.SendFrame(header);
  link.SendImageRemainder(remainder);
  // One header report, nine for the remainder and one closing report.
  ASSERT_EQ(bus.written.size(), 11u);
  EXPECT_EQ(FrameText(Bytes(bus.written[0].report.begin() + 1, bus.written[0].report.begin() + 11)),
            "A5A5A500A10429000228");
  // Nine reports: the whole remainder (552 data bytes, checksum, AA), then 22 zeros.
  Bytes nine;
  // Starts at 1 because index 0 is the header. The id byte of each report is skipped, so the 9 *
  // 64 = 576 bytes join without gaps.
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
  EXPECT_EQ(host.history.size(), 11u);
}

TEST_F(HidImageWriteTest, StopsAtTheFirstFailedWrite) {
  bus.writesBeforeFailure = 3;
  // The header is not sent here, so all three recorded writes belong to the remainder. The failed
  // fourth is logged but not recorded by the bus, and no fifth is tried.
  link.SendImageRemainder(remainder);
  EXPECT_EQ(bus.written.size(), 3u);
  ASSERT_EQ(host.history.size(), 4u);
  EXPECT_EQ(host.history.back(), "WRITE ERROR: No such device (13)");
}

}  // namespace
}  // namespace korvel
