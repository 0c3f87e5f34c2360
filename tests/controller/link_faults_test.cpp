/*
 * Runs the link controller against a simulated processor that answers by itself and can be told to
 * misbehave. A test sets a fault, lets the virtual clock run and checks whether the link connects,
 * gives up or carries on, and which settings the processor holds in the end. Faults stay set until
 * replaced, so the order of setting, connecting and resetting matters.
 */
#include <gtest/gtest.h>

#include "support/processor_rig.h"

namespace korvel {
namespace {

using sim::RequestKind;

struct FaultCase {
  const char* name;
  std::function<void(sim::Faults&)> fault;
  std::optional<Milliseconds> overtimeAfterRequest;  // nullopt: the link connects
};

class ProcessorFaultTest : public ProcessorRig {};

TEST_F(ProcessorFaultTest, ConnectOutcomeOfEachFault) {
  // Slow is as bad as silent, as 900 ms is past the first deadline of 800. A reply cut at 300
  // meets that one but never completes the image, so the 1500 ms deadline ends it. A missing
  // status reply does not stop the connect.
  const FaultCase cases[] = {
      {"silent", [](sim::Faults& f) { f.silent = true; }, 850ms},
      {"slow to answer", [](sim::Faults& f) { f.extraDelay = 900ms; }, 850ms},
      {"stops mid-image", [](sim::Faults& f) { f.cutNextReplyTo = 300; }, 1550ms},
      {"no names",
       [](sim::Faults& f) { f.unanswered.set(static_cast<std::size_t>(RequestKind::PresetNames)); },
       2550ms},
      {"no status reply",
       [](sim::Faults& f) { f.unanswered.set(static_cast<std::size_t>(RequestKind::Status)); },
       std::nullopt},
      {"long poll replies", [](sim::Faults& f) { f.longPoll = true; }, std::nullopt},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's fault, which would otherwise add to this one.
    engine.faults() = {};
    c.fault(engine.faults());
    ui.messages.clear();
    ui.messageTimes.clear();
    ClickConnectButton();
    const Microseconds requested = serial.sent.back().time;
    // Covers the connect deadlines and several poll time-outs, so a link still up has had its
    // polls answered.
    clock.AdvanceBy(10s);
    if (c.overtimeAfterRequest) {
      ASSERT_EQ(ui.messages, std::vector<std::string>{"overtime,please try again."});
      EXPECT_EQ(ui.messageTimes[0] - requested, *c.overtimeAfterRequest);
      EXPECT_EQ(ui.caption, "Disconnect");
    } else {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(ui.caption, "Connect");
      EXPECT_EQ(serial.sent.back().text, kPoll) << "still polling";
      // Disconnects, so that the next case's click connects; after an overtime the link is down
      // already.
      ClickConnectButton();
    }
  }
}

TEST_F(ProcessorFaultTest, ProcessorFallingSilentInterrupts) {
  ASSERT_TRUE(ConnectToProcessor());
  clock.AdvanceBy(3s);
  engine.faults().silent = true;
  const Microseconds silentFrom = clock.Now();
  clock.AdvanceBy(5s);
  ASSERT_EQ(ui.messages, std::vector<std::string>{"interrupt."});
  // The first unanswered poll is at most 500 ms away; 2 s after it, plus
  // the Disconnect action's 50 ms pause.
  EXPECT_GE(ui.messageTimes[0] - silentFrom, 2050ms);
  EXPECT_LE(ui.messageTimes[0] - silentFrom, 2550ms);
  EXPECT_FALSE(serial.isOpen());
}

TEST_F(ProcessorFaultTest, GarbageBetweenRepliesIsDroppedAndPollingGoesOn) {
  ASSERT_TRUE(ConnectToProcessor());
  for (int i = 0; i < 10; ++i) {
    // The remainder is taken before the 1 is added: the sizes run 1, 98, 195 up to 680, then 77
    // and 174, and are never zero.
    engine.SendGarbage(1 + 97 * i % 700, clock.Now());
    clock.AdvanceBy(1s);
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.caption, "Connect");
  // Shows that sending still works after the garbage. The model is changed first, since the
  // message is built from it.
  settings.gainIndex[1] = 33;
  link.BuildAndRaise(ChannelSettingsSlot(1));
  clock.AdvanceBy(1s);
  EXPECT_EQ(engine.settings().gainIndex[1], 33);
}

// Eight band gains typed quickly, then Disconnect: what is queued goes out
// at the chain's pace, under the progress box, before the port closes.
TEST_F(ProcessorFaultTest, DisconnectSendsWhatIsQueuedFirst) {
  ASSERT_TRUE(ConnectToProcessor());
  for (int band = 0; band < 8; ++band) {
    // A different value for each band, so a lost or swapped message shows.
    settings.bandPeqGainIndex[band] = 100 + band;
    link.BuildAndRaise(BandSlot(band));
  }
  ClickConnectButton();
  EXPECT_TRUE(serial.isOpen());
  EXPECT_TRUE(ui.progressBoxShown);
  EXPECT_FALSE(ui.panelEnabled[Panel::ConnectionBar]);
  // Allows 510 ms for each of the eight messages and 1 s for the closing, 5080 ms in all.
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !serial.isOpen(); }, 8 * 510ms + 1s));
  for (int band = 0; band < 8; ++band) {
    EXPECT_EQ(engine.settings().bandPeqGainIndex[band], 100 + band) << band;
  }
  EXPECT_FALSE(ui.progressBoxShown);
  EXPECT_TRUE(ui.AllPanelsEnabled());
  EXPECT_EQ(ui.caption, "Disconnect");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(link.Idle());
  clock.AdvanceBy(5s);
  // No poll or deadline timer may outlive the link; these two run on without one.
  EXPECT_EQ(clock.RunningTimers(), (std::vector<std::string>{"TimerONOFF", "refurbish"}));
}

}  // namespace
}  // namespace korvel
