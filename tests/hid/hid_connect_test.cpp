/*
 * Runs connect, edit, image write, removal and return of the device over USB, with a simulated
 * processor behind a fake HID bus and a clock that moves only when a test advances it. A test
 * plugs the device, connects, then acts on the link or the bus and lets time pass before it looks
 * at the engine, the recorded UI or the frames written. The order matters: without a plugged
 * device, a connect goes to the serial port instead. The last test builds its own bus and USB
 * link, because there USB must fail to start.
 */
#include <gtest/gtest.h>

#include "model/settings_image.h"
#include "support/processor_rig.h"
#include "support/recording_log.h"
#include "support/usb_processor_rig.h"

namespace korvel {
namespace {

TEST_F(UsbProcessorRig, ConnectsOverUsbWithTheSameExchange) {
  // Set on the engine alone, so the 101 found in the link's settings below can only have arrived
  // in the image read over USB.
  engine.settings().gainIndex[3] = 101;
  engine.SetActivePreset(4);
  PlugProcessor();
  ASSERT_TRUE(ConnectToProcessor());
  EXPECT_EQ(link.portNumber(), 100);
  // The caption names the state, not the action: "Connect" while the link is up, "Disconnect" once
  // it is down.
  EXPECT_EQ(ui.caption, "Connect");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(serial.opens, 0);
  EXPECT_EQ(settings.gainIndex[3], 101);
  // The UI counts presets from 0 and the engine from 1, so active preset 4 is selection 3.
  EXPECT_EQ(ui.selectedPreset, 3);
  ASSERT_EQ(ui.presetList.size(), 20u);
  // Every frame went out as one 65-byte report with report id 0.
  for (const auto& written : bus.written) {
    ASSERT_EQ(written.report.size(), 65u);
    EXPECT_EQ(written.report[0], 0x00);
  }
  // And polling goes on over USB without a word.
  clock.AdvanceBy(5s);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.caption, "Connect");
}

TEST_F(UsbProcessorRig, EditsReachTheProcessor) {
  PlugProcessor();
  ASSERT_TRUE(ConnectToProcessor());
  // BuildAndRaise is given only a slot, so the new value must be in the settings before the slot
  // is raised.
  settings.gainIndex[1] = 77;
  link.BuildAndRaise(ChannelSettingsSlot(1));
  clock.AdvanceBy(1s);
  EXPECT_EQ(engine.settings().gainIndex[1], 77);
}

TEST_F(UsbProcessorRig, AcknowledgementWithoutDataIsReassembled) {
  PlugProcessor();
  ASSERT_TRUE(ConnectToProcessor());
  const int refreshes = ui.refreshes;
  link.SendCopyCommand(CopyKind::Outputs, 0, 2);
  clock.AdvanceBy(1s);
  // Two reports: the header, then one with only the checksum and AA.
  EXPECT_EQ(ui.refreshes, refreshes + 1);
}

TEST_F(UsbProcessorRig, ImageWritesReachTheProcessor) {
  PlugProcessor();
  ASSERT_TRUE(ConnectToProcessor());
  DspSettings slotSettings;
  slotSettings.bandQIndex[12] = 33;
  bool written = false;
  ASSERT_TRUE(
      link.WriteSettingsImage(EncodeSettingsImage(slotSettings), 6, [&] { written = true; }));
  // The second image is written only after the first has reported its end through the callback.
  ASSERT_TRUE(clock.AdvanceUntil([&] { return written; }, 1s));
  DspSettings current;
  current.lpfFreqIndex[4] = 90;
  // Target 0 is the processor's current settings, while 6 above is a stored preset; each image
  // changes a different field, so a mix-up of targets would show.
  ASSERT_TRUE(link.WriteSettingsImage(EncodeSettingsImage(current), 0));
  clock.AdvanceBy(1s);
  EXPECT_EQ(engine.PresetSettings(6).bandQIndex[12], 33);
  EXPECT_EQ(engine.settings().lpfFreqIndex[4], 90);
}

TEST_F(UsbProcessorRig, RemovalWhileConnectedInterrupts) {
  PlugProcessor();
  ASSERT_TRUE(ConnectToProcessor());
  clock.AdvanceBy(3s);
  bus.Unplug(kProcessorHid.path,
             {0, "hid_read_timeout: unexpected poll error (device disconnected)"});
  const Microseconds removedAt = clock.Now();
  EXPECT_EQ(ui.history.back(),
            "READ ERROR: hid_read_timeout: unexpected poll error (device disconnected) (0)");
  // The read error reaches the history at once, but the link comes down only through its own reply
  // timeout, hence the wait.
  clock.AdvanceBy(5s);
  ASSERT_EQ(ui.messages, std::vector<std::string>{"interrupt."});
  // The first unanswered poll is at most 500 ms away; 2 s after it, plus
  // the Disconnect action's 50 ms pause.
  EXPECT_GE(ui.messageTimes[0] - removedAt, 2050ms);
  EXPECT_LE(ui.messageTimes[0] - removedAt, 2550ms);
  EXPECT_EQ(ui.caption, "Disconnect");
  EXPECT_EQ(ui.usbHidCaption, "已移除设备.");
  EXPECT_FALSE(usb.DeviceSelected());
  EXPECT_FALSE(bus.IsOpen(kProcessorHid.path));
}

TEST_F(UsbProcessorRig, TheUsbHistoryAndTheLinkOverUsbGoToTheLog) {
  RecordingLogSink sink;
  // Both hooks are set before the device is plugged in, because the log is compared with the whole
  // history, whose first line is the arrival.
  link.log().SetSink(&sink);
  usb.SetLog(&link.log());
  PlugProcessor();
  ASSERT_TRUE(ConnectToProcessor());
  bus.Unplug(kProcessorHid.path, {5, "Input/output error"});
  clock.AdvanceBy(5s);
  // Every history line, in order, and nothing else in its category.
  std::vector<std::string> history;
  for (const auto& line : ui.history) history.push_back("usb " + line);
  EXPECT_EQ(sink.Bodies(LogCategory::Usb), history);
  EXPECT_EQ(sink.Bodies(LogCategory::Usb).front(),
            "usb Arrival of DSPSERIALSUSB02 (Serial=0000001)");
  const auto linkLines = sink.Bodies(LogCategory::Link);
  ASSERT_GE(linkLines.size(), 3u);
  EXPECT_EQ(linkLines[0], "port USB opened");
  EXPECT_EQ(linkLines[1], "> " + std::string(kCurrentSettingsRequest));
  // 20 characters are the "< " mark and the first 9 bytes in hex.
  EXPECT_EQ(linkLines[2].substr(0, 20), "< A5A5A5005200280002") << "the image, reassembled whole";
  EXPECT_EQ(linkLines.back(), "port USB closed");
  usb.SetLog(nullptr);
  // The sink is local to this test and the link belongs to the fixture, which outlives it, so the
  // link must let go of it here.
  link.log().SetSink(nullptr);
}

TEST_F(UsbProcessorRig, PluggedInAgainItConnectsAgain) {
  PlugProcessor();
  ASSERT_TRUE(ConnectToProcessor());
  bus.Unplug(kProcessorHid.path, {5, "Input/output error"});
  clock.AdvanceBy(5s);
  ASSERT_EQ(ui.messages, std::vector<std::string>{"interrupt."});
  ui.selections.clear();
  engine.Disconnect();
  PlugProcessor();
  EXPECT_TRUE(usb.DeviceSelected());
  ASSERT_TRUE(ConnectToProcessor());
  // Still only the "interrupt." of the removal: the second connect adds no message.
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(UsbProcessorRig, ADeviceArrivingWhileConnectedOverSerialTakesOver) {
  EnginePeer peer{engine};
  serial.peer = &peer;
  link.OnConnectButton();
  // The second selection marks the serial connect as complete; only then is the device plugged in.
  ASSERT_TRUE(clock.AdvanceUntil([&] { return ui.selections.size() == 2; }, 5s));
  PlugProcessor();
  const Microseconds pluggedAt = clock.Now();
  clock.AdvanceBy(5s);
  // Serial falls silent from the moment of plugging while polls go out on the bus. The 5 s exceed
  // the 2 s reply timeout, so a handover that lost the replies would have raised a message.
  EXPECT_TRUE(SentSince(pluggedAt).empty());
  EXPECT_EQ(LastFrameWritten(), kPoll);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.caption, "Connect");
}

TEST_F(UsbProcessorRig, AnImageAfterAFailedConnectDoesNotBringTheLinkUp) {
  engine.faults().extraDelay = 900ms;  // answers after the 800 ms deadline
  PlugProcessor();
  link.OnConnectButton();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.messages.empty(); }, 2s));
  ASSERT_EQ(ui.caption, "Disconnect");
  // The device stays open, so the late image still reaches the link.
  clock.AdvanceBy(10s);
  // The late image is still taken in and shown once, yet it must not make the link ready.
  EXPECT_EQ(ui.refreshes, 1);
  EXPECT_FALSE(link.linkReady());
  EXPECT_EQ(ui.lamp, kLampNoLink);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"overtime,please try again."});
  EXPECT_NE(LastFrameWritten(), kPoll) << "no poll behind a button that reads Disconnect";
}

TEST_F(UsbProcessorRig, WithoutADeviceTheSerialPortIsUsed) {
  clock.AdvanceBy(1s);
  link.OnConnectButton();
  clock.AdvanceBy(200ms);
  EXPECT_EQ(serial.opens, 1);
  EXPECT_EQ(SentSince(0us), std::vector<std::string>{std::string(kCurrentSettingsRequest)});
  EXPECT_TRUE(bus.written.empty());
}

// Where the system's HID functions cannot be loaded (as under Wine 8), the
// link says so once in the log and leaves the bus alone from then on.
class HidLinkWithoutUsb : public LinkFixture {};

TEST_F(HidLinkWithoutUsb, SaysOnceThatUsbCannotStartAndNeverScans) {
  FakeHidBus bus;
  bus.startFailure = "resolve DLL functions: The specified procedure could not be found.";
  // A device is present, so zero enumerations prove that the failed start stops the scans, not
  // that the bus was empty.
  bus.devices = {kProcessorHid};
  RecordingLogSink sink;
  link.log().SetSink(&sink);
  HidLink usb{bus, clock, ui};
  usb.SetLog(&link.log());
  usb.Start();
  clock.AdvanceBy(5s);
  EXPECT_EQ(sink.Bodies(LogCategory::Usb),
            std::vector<std::string>{"usb cannot start (resolve DLL functions: The specified "
                                     "procedure could not be found.): the program goes on "
                                     "without USB"});
  EXPECT_EQ(bus.enumerations, 0);
  EXPECT_FALSE(usb.DeviceSelected());
  link.log().SetSink(nullptr);
}

}  // namespace
}  // namespace korvel
