/*
 * Plays the processor's part by hand against the link controller: a test clicks the button, moves
 * a virtual clock, hands in reply texts and checks what was sent, shown and reported. A connect
 * goes from the settings request to the image, then the names request, the names, a status request
 * and at last the regular poll. Each stage has a deadline counted from the first request, so
 * replies must be given in time order. Since the clock is simulated, times are compared exactly.
 */
#include <gtest/gtest.h>

#include "support/held_settings.h"
#include "support/link_fixture.h"

namespace korvel {
namespace {

class ConnectionTest : public LinkFixture {
 protected:
  // The image at 700 ms and the names at 2400 ms: each just before its deadline.
  void ConnectWithRepliesJustInTime() {
    ClickConnectButton();
    // The deadlines run from the request, which leaves 100 ms after the click, so times are
    // measured from the send.
    const Microseconds requested = serial.sent.back().time;
    // The first data is due by 800 ms and the image by 1500 ms; this reply meets both.
    clock.AdvanceTo(requested + 700ms);
    Reply(ImageReplyText(DspSettings{}));
    // The names are due by 2500 ms.
    clock.AdvanceTo(requested + 2400ms);
    Reply(NamesReplyText());
    // Runs well past the last deadline, so one that was not stopped would leave its message in
    // ui.messages.
    clock.AdvanceBy(3s);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.caption, "Connect");
  }
};

TEST_F(ConnectionTest, ConnectShowsTheOverlayAndAsksForTheCurrentSettings) {
  ClickConnectButton();
  // 100 ms pumped pause before the port opens.
  ASSERT_EQ(serial.sent.size(), 1u);
  EXPECT_EQ(serial.sent[0].text, kCurrentSettingsRequest);
  EXPECT_EQ(serial.sent[0].time, 100ms);
  EXPECT_EQ(ui.caption, "Connect");
  EXPECT_TRUE(ui.overlayShown);
  EXPECT_FALSE(ui.panelEnabled[Panel::Graph]);
  EXPECT_FALSE(ui.panelEnabled[Panel::ConnectionBar]);
  EXPECT_FALSE(ui.panelEnabled[Panel::Routing]);
  EXPECT_EQ(ui.editorHides, 1);
  EXPECT_TRUE(link.linkReady());
  EXPECT_EQ(link.portNumber(), kNamedPort);
  clock.AdvanceBy(100ms);
  EXPECT_EQ(ui.lamp, kLampLinkReady);
  // The bar fills in 2 s.
  clock.AdvanceBy(400ms);
  // By now 600 ms have passed since the click: the pause of 100, then 100 and 400. Of 2000 ms that
  // is 30 percent.
  EXPECT_EQ(ui.busyProgress, 30);
}

TEST_F(ConnectionTest, StartUpExchangeEndsInPolling) {
  DspSettings image;
  image.gainIndex[3] = 200;
  image.bandQIndex[47] = 250;  // out of range: limited to 179
  ClickConnectButton();
  Reply(ImageReplyText(image));
  // The overlay goes once the image is taken, before the names have come; the names request is
  // already the last thing sent.
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.overlayShown; }, 1s));
  EXPECT_EQ(settings.gainIndex[3], 200);
  EXPECT_EQ(settings.bandQIndex[47], 179);
  EXPECT_EQ(ui.refreshCauses, std::vector{RefreshCause::SettingsImage});
  EXPECT_TRUE(ui.AllPanelsEnabled());
  EXPECT_EQ(serial.sent.back().text, kNamesRequest);

  // Two names for twenty presets: the list still has twenty entries, and those without a name show
  // just their number.
  Reply(NamesReplyText({"", "ABC"}));
  ASSERT_EQ(NextSend(), clock.Now() + 50ms + 10ms + 200ms) << "status request from slot 65";
  EXPECT_EQ(serial.sent.back().text, kStatusRequest);
  ASSERT_EQ(ui.presetList.size(), 20u);
  EXPECT_EQ(ui.presetList[0], "Pre1:");
  EXPECT_EQ(ui.presetList[1], "Pre2:ABC");
  EXPECT_EQ(ui.presetList[19], "Pre20:");
  EXPECT_EQ(ui.selectedPreset, 0);

  // The clock stands at the moment of the send, so this is the base for the poll times below.
  const Microseconds statusSent = clock.Now();
  Reply(StatusReplyText(4));
  clock.AdvanceBy(100ms);
  EXPECT_EQ(link.activePreset(), 4);
  // Presets count from 1 on the link and from 0 in the list, so preset 4 selects entry 3.
  EXPECT_EQ(ui.selectedPreset, 3);
  // 300 ms after the send the poll resumes, then one every 500 ms.
  ASSERT_EQ(NextSend(), statusSent + 300ms + 500ms);
  EXPECT_EQ(serial.sent.back().text, kPoll);
  Reply(ShortPollReplyText());
  // The first poll came at 300 + 500 = 800 ms after the status request, the second 500 ms later.
  ASSERT_EQ(NextSend(), statusSent + 1300ms);
  EXPECT_TRUE(ui.messages.empty());
}

struct DeadlineCase {
  const char* name;
  std::vector<std::pair<Milliseconds, std::string>> replies;  // after the request
  Milliseconds messageAfterRequest;
};

TEST_F(ConnectionTest, EachConnectDeadlineDisconnectsWithOvertime) {
  const std::string image = ImageReplyText(DspSettings{});
  // The deadlines are 800, 1500 and 2500 ms; with the 50 ms pause the message comes at 850, 1550
  // and 2550. In the last case the names arrive 50 ms after the message and change nothing.
  const DeadlineCase cases[] = {
      // The Disconnect action's 50 ms pause comes before the message.
      {"no data at all", {}, 850ms},
      {"data but no image", {{300ms, ShortPollReplyText()}}, 1550ms},
      {"image but no names", {{300ms, image}}, 2550ms},
      {"names 2600 ms after the request", {{300ms, image}, {2600ms, NamesReplyText()}}, 2550ms},
  };
  for (const DeadlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One fixture serves the four cases. Each ends disconnected, so the next click connects again.
    ui.messages.clear();
    ui.messageTimes.clear();
    ClickConnectButton();
    const Microseconds requested = serial.sent.back().time;
    for (const auto& [after, text] : c.replies) {
      clock.AdvanceTo(requested + after);
      Reply(text);
    }
    ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.messages.empty(); }, 3s));
    EXPECT_EQ(ui.messageTimes[0] - requested, c.messageAfterRequest);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"overtime,please try again."});
    EXPECT_EQ(ui.caption, "Disconnect");
    EXPECT_FALSE(ui.overlayShown);
    EXPECT_TRUE(ui.AllPanelsEnabled());
    EXPECT_FALSE(serial.isOpen());
    EXPECT_EQ(link.portNumber(), kDisconnectedPort);
    // Long enough for the later deadlines to pass as well: after a failure at 800 ms, those at
    // 1500 and 2500 must stay quiet.
    clock.AdvanceBy(3s);
    EXPECT_EQ(ui.messages.size(), 1u) << "one message per failed connect";
    EXPECT_EQ(ui.lamp, kLampNoLink);
  }
}

TEST_F(ConnectionTest, NamesInTimeConnect) { ConnectWithRepliesJustInTime(); }

TEST_F(ConnectionTest, PortThatCannotBeOpened) {
  // With false the port list is empty; with true a port is listed but refuses to open.
  for (bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "open fails" : "no port listed");
    // Each pass gets a clock, port, window and controller of its own, so the second does not start
    // from what the first left.
    VirtualClock otherClock;
    SimulatedSerial otherSerial{otherClock};
    otherSerial.openable = !listed;
    if (!listed) otherSerial.ports.clear();
    RecordingUi otherUi{otherClock};
    LinkController other{heldSettings, otherClock, otherSerial, otherUi};
    other.OnConnectButton();
    otherClock.AdvanceBy(100ms);
    // A port that was tried is named, with why it would not open.
    EXPECT_EQ(otherUi.messages,
              std::vector<std::string>{listed ? "No port or in use.\ntried /dev/pts/7: not openable"
                                              : "No port or in use."});
    EXPECT_EQ(otherUi.caption, "Disconnect");
    EXPECT_FALSE(otherUi.overlayShown);
    EXPECT_TRUE(otherUi.AllPanelsEnabled());
    // Not the kDisconnectedPort that a connect ended by a deadline leaves.
    EXPECT_EQ(other.portNumber(), kNoPort);
    EXPECT_FALSE(other.linkReady());
    EXPECT_TRUE(otherSerial.sent.empty());
  }
}

// The caption names the state and not the action: while it reads "Connect" the link is up and a
// click ends it.
TEST_F(ConnectionTest, ButtonDisconnectsWhileItReadsConnect) {
  ConnectFully();
  ClickConnectButton();
  EXPECT_EQ(ui.caption, "Disconnect");
  EXPECT_FALSE(serial.isOpen());
  EXPECT_FALSE(link.linkReady());
  EXPECT_EQ(ui.crossoverResets, 1);
  const Microseconds closed = clock.Now();
  // Longer than the 2 s a poll may stay unanswered, so a poll timer left running would either send
  // or report "interrupt.".
  clock.AdvanceBy(5s);
  EXPECT_TRUE(SentSince(closed).empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.lamp, kLampNoLink);

  ClickConnectButton();
  EXPECT_EQ(serial.sent.back().text, kCurrentSettingsRequest);
  EXPECT_EQ(ui.caption, "Connect");
}

TEST_F(ConnectionTest, DisconnectWhileWaitingForNamesLeavesNoDeadlineBehind) {
  ClickConnectButton();
  Reply(ImageReplyText(DspSettings{}));
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.overlayShown; }, 1s));
  ClickConnectButton();  // panels are enabled again: the user may click
  ASSERT_EQ(ui.caption, "Disconnect");
  // The first connect's names deadline would fall inside this second connect, before its names
  // come at 2400 ms, and end it with a message.
  ConnectWithRepliesJustInTime();
}

TEST_F(ConnectionTest, ImageTakenWithoutALinkLeavesTheLinkDown) {
  // As a preset file loaded with no processor connected.
  DspSettings image;
  image.gainIndex[0] = 7;
  link.ApplySettingsImage(EncodeSettingsImage(image), {Replacement::FileLoad, "file.txt", {}});
  EXPECT_EQ(settings, image);
  EXPECT_EQ(ui.refreshes, 1);
  EXPECT_FALSE(link.linkReady());
  // Without a link nothing may wait in the queue, or it would go out at the next connect.
  link.BuildAndRaise(1);
  EXPECT_FALSE(link.sendQueue().IsRaised(1));
  // The port list is still refreshed, and the next connect opens the port.
  serial.ports = {"/dev/pts/9"};
  clock.AdvanceBy(2s);
  EXPECT_EQ(link.ports().names(), std::vector<std::string>{"/dev/pts/9"});
  EXPECT_EQ(ui.lamp, kLampNoLink);
  const Microseconds clicked = clock.Now();
  ClickConnectButton();
  EXPECT_EQ(serial.sent.back().time - clicked, 100ms);
}

TEST_F(ConnectionTest, PollTimeoutInterrupts) {
  ConnectFully();
  // Answer polls for a while, then fall silent.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(NextSend());
    Reply(LongPollReplyText());
  }
  // This poll gets no reply; the 2000 ms run from its send, and the 50 ms are the pause of the
  // disconnect.
  const auto firstUnanswered = NextSend();
  ASSERT_TRUE(firstUnanswered);
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.messages.empty(); }, 5s));
  EXPECT_EQ(clock.Now(), *firstUnanswered + 2000ms + 50ms);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"interrupt."});
  EXPECT_EQ(ui.presenter.losses, std::vector{LinkLoss::PollUnanswered});
  EXPECT_EQ(ui.caption, "Disconnect");
  EXPECT_FALSE(serial.isOpen());
}

// A port that vanished is told as a silent one, in the same words and at
// the same time; the event says which it was.
TEST_F(ConnectionTest, APortThatVanishedIsToldAsTheLinkLostWithItsCause) {
  ConnectFully();
  // Lets one more request go out before the port disappears.
  ASSERT_TRUE(NextSend());
  serial.Vanish();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.messages.empty(); }, 5s));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"interrupt."});
  EXPECT_EQ(ui.presenter.losses, std::vector{LinkLoss::PortClosed});
  EXPECT_EQ(ui.caption, "Disconnect");
}

TEST_F(ConnectionTest, PortListIsSortedAndTheLastChosen) {
  serial.ports = {"COM2", "COM10", "COM1"};
  clock.AdvanceBy(2s);  // the refresh runs every 2 s while no link is ready
  // Sorted as text, so COM10 stands before COM2 and COM2 is last, which is why port 2 is opened
  // below.
  EXPECT_EQ(link.ports().names(), (std::vector<std::string>{"COM1", "COM10", "COM2"}));
  ConnectFully();
  EXPECT_EQ(link.portNumber(), 2);

  serial.ports = {"COM3"};
  clock.AdvanceBy(2s);
  // The list is left alone while a link is up: the three old names remain until after the
  // disconnect.
  EXPECT_EQ(link.ports().names().size(), 3u);
  ClickConnectButton();
  clock.AdvanceBy(2s);
  EXPECT_EQ(link.ports().names(), std::vector<std::string>{"COM3"});
}

}  // namespace
}  // namespace korvel
