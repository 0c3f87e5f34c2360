/*
 * Runs the controller's link against a simulated processor on a hand-driven clock and checks which
 * frames go out, and when. A test edits the settings model, raises a slot with BuildAndRaise and
 * advances the clock; the link picks a raised slot, sends its frame 200 ms later and pauses before
 * the next. The checks read serial.sent for the timed frames, the engine for what the processor
 * holds and ui for what the user sees. Most tests need ConnectToProcessor first, because a raise
 * on an unready link is dropped.
 */
#include <gtest/gtest.h>

#include "support/processor_rig.h"

namespace korvel {
namespace {

using SendChainTest = ProcessorRig;

TEST_F(SendChainTest, StartUpExchangeBringsTheProcessorsStateThenPolls) {
  engine.settings().gainIndex[3] = 200;
  engine.settings().delaySteps[0] = 8191;
  engine.SetPreset(2, DspSettings{}, "ABC");
  engine.SetActivePreset(5);
  ASSERT_TRUE(ConnectToProcessor());
  EXPECT_EQ(settings, engine.settings());
  // The list counts from 0 and the presets from 1: preset 2 stands at index 1, and active preset 5
  // is selected as entry 4.
  EXPECT_EQ(ui.presetList[1], "Pre2:ABC");
  EXPECT_EQ(ui.selectedPreset, 4);
  EXPECT_EQ(link.activePreset(), 5);
  EXPECT_EQ(ui.caption, "Connect");

  // The first poll has just gone out; then one every 500 ms and nothing else.
  const Microseconds connected = clock.Now();
  clock.AdvanceBy(10s);
  std::vector<Microseconds> polls;
  // Frames up to the moment of connecting are skipped, which drops the first poll. The 10 s after
  // it hold 20 polls, from 500 ms to 10000 ms.
  for (const auto& s : serial.sent) {
    if (s.time <= connected) continue;
    EXPECT_EQ(s.text, kPoll);
    polls.push_back(s.time - connected);
  }
  std::vector<Microseconds> every500ms;
  for (int k = 1; k <= 20; ++k) every500ms.push_back(k * 500ms);
  EXPECT_EQ(polls, every500ms);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SendChainTest, GainChangeReachesTheProcessorWithinHalfASecond) {
  ASSERT_TRUE(ConnectToProcessor());
  settings.gainIndex[3] = 17;
  link.BuildAndRaise(ChannelSettingsSlot(3));
  // Picking the slot takes about 10 ms and the send follows 200 ms later, so the frame is out
  // after about 210 ms.
  clock.AdvanceBy(250ms);
  EXPECT_EQ(engine.settings().gainIndex[3], 17);
}

TEST_F(SendChainTest, LowestRaisedSlotGoesFirstAtOneMessagePerHalfSecond) {
  ASSERT_TRUE(ConnectToProcessor());
  const Microseconds start = clock.Now();
  link.BuildAndRaise(5);
  clock.AdvanceBy(20ms);
  ASSERT_EQ(link.slotInFlight(), 5);
  // Slot 5 is in flight and is not overtaken; of the two that wait, 3 goes before 40 although it
  // was raised later.
  link.BuildAndRaise(40);
  link.BuildAndRaise(3);
  clock.AdvanceBy(2s);
  EXPECT_EQ(ParameterSlotsSentSince(start), (std::vector<int>{5, 3, 40}));

  std::vector<Microseconds> times;
  for (const auto& s : serial.sent) {
    // Characters 8 and 9 are the frame's fifth byte in hex; A1 there marks a parameter write,
    // which keeps the polls out of the count.
    if (s.time > start && s.text.substr(8, 2) == "A1") times.push_back(s.time);
  }
  ASSERT_EQ(times.size(), 3u);
  // 200 ms until the send, 300 ms pause, 10 ms until the next pick.
  EXPECT_EQ(times[1] - times[0], 510ms);
  EXPECT_EQ(times[2] - times[1], 510ms);
}

TEST_F(SendChainTest, SlotRaisedAgainWhileInFlightIsSentTwiceWithTheNewValues) {
  ASSERT_TRUE(ConnectToProcessor());
  const Microseconds start = clock.Now();
  settings.gainIndex[0] = 10;
  link.BuildAndRaise(1);
  clock.AdvanceBy(20ms);
  ASSERT_EQ(link.slotInFlight(), 1);
  settings.gainIndex[0] = 20;
  link.BuildAndRaise(1);
  clock.AdvanceBy(2s);
  // Built after the second edit, so it holds gain 20. The first frame must match it too: its
  // values are read when it goes out, not when the slot is raised.
  const std::string expected = FrameText(ParameterWriteFrame(settings, 1));
  std::vector<std::string> writes;
  for (const auto& text : SentSince(start)) {
    if (text.substr(8, 2) == "A1") writes.push_back(text);
  }
  EXPECT_EQ(writes, (std::vector<std::string>{expected, expected}));
}

TEST_F(SendChainTest, AWaitingSlotSendsTheValuesOfWhenItGoesOut) {
  ASSERT_TRUE(ConnectToProcessor());
  const Microseconds start = clock.Now();
  link.BuildAndRaise(ChannelSettingsSlot(2));  // picked first, sent 200 ms later
  link.BuildAndRaise(CrossoverSlot(2));
  clock.AdvanceBy(100ms);
  // Neither edit is followed by another BuildAndRaise, so the new values reach the frames only if
  // those are built at the send.
  settings.delaySteps[2] = 33;    // in flight
  settings.hpfFreqIndex[2] = 77;  // the crossover waits
  clock.AdvanceBy(2s);
  std::vector<std::string> writes;
  for (const auto& text : SentSince(start)) {
    if (text.substr(8, 2) == "A1") writes.push_back(text);
  }
  EXPECT_EQ(writes, (std::vector<std::string>{
                        FrameText(ParameterWriteFrame(settings, ChannelSettingsSlot(2))),
                        FrameText(ParameterWriteFrame(settings, CrossoverSlot(2)))}));
  EXPECT_EQ(engine.settings().delaySteps[2], 33);
  EXPECT_EQ(engine.settings().hpfFreqIndex[2], 77);
}

TEST_F(SendChainTest, DragSendsTwoMessagesASecondWithoutPollingOrTimingOut) {
  ASSERT_TRUE(ConnectToProcessor());
  engine.faults().silent = true;  // nothing answers while the drag lasts
  const Microseconds start = clock.Now();
  for (int step = 0; step < 250; ++step) {  // 5 s, one step per 20 ms
    settings.gainIndex[0] = step % 241;
    link.BuildAndRaise(1);
    clock.AdvanceBy(20ms);
  }
  const auto sent = SentSince(start);
  EXPECT_EQ(ParameterSlotsSentSince(start).size(), sent.size()) << "no poll in between";
  // With the first send after about 210 ms and 510 ms between sends, the tenth falls at about 4800
  // of the 5000 ms, so a small shift leaves nine.
  EXPECT_GE(sent.size(), 9u);
  EXPECT_LE(sent.size(), 10u);
  EXPECT_TRUE(ui.messages.empty());
  // Each carries the value current when it was sent: the last one is recent.
  const int lastSentGain = *HexToInt(sent.back().substr(24, 2));
  EXPECT_GE(lastSentGain, 249 - 25);
}

TEST_F(SendChainTest, PauseHoldsTheChainUntilResumedWhereverItStood) {
  const struct {
    const char* name;
    Milliseconds afterRaise;
    int gain;
  } cases[] = {{"slot picked, not yet sent", 20ms, 30},
               {"slot sent, poll not yet resumed", 250ms, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ConnectToProcessor());
    settings.gainIndex[0] = c.gain;
    link.BuildAndRaise(1);
    clock.AdvanceBy(c.afterRaise);
    const Microseconds paused = clock.Now();
    link.StopPolling();
    // An exchange of its own: nothing of the chain, and above all no poll
    // (which empties the receive buffer), until it resumes the chain.
    clock.AdvanceBy(3s);
    EXPECT_EQ(SentSince(paused), std::vector<std::string>{});
    EXPECT_TRUE(ui.messages.empty());
    link.ResumePolling();
    clock.AdvanceBy(1s);
    // In the first round the frame goes out after the resume; in the second it went out before the
    // pause and must not be repeated.
    EXPECT_EQ(ParameterSlotsSentSince(0us).size(), 1u) << "the edit goes out exactly once";
    EXPECT_EQ(engine.settings().gainIndex[0], settings.gainIndex[0]);
    // Disconnects and empties the records, because the next round connects again and counts
    // parameter frames from time 0.
    ClickConnectButton();
    serial.sent.clear();
    ui.selections.clear();
  }
}

TEST_F(SendChainTest, NothingIsBuiltOrSentWhileTheLinkIsNotReady) {
  link.BuildAndRaise(1);
  EXPECT_FALSE(link.sendQueue().IsRaised(1));
  ASSERT_TRUE(ConnectToProcessor());
  clock.AdvanceBy(1s);
  EXPECT_TRUE(ParameterSlotsSentSince(0us).empty());
}

TEST_F(SendChainTest, OnlyAParameterSlotIsBuiltFromTheModel) {
  ASSERT_TRUE(ConnectToProcessor());
  const Microseconds start = clock.Now();
  for (const int slot : {0, kStatusSlot, kChannelCopySlot, kSlotCount, kSlotCount + 1}) {
    link.BuildAndRaise(slot);
  }
  EXPECT_FALSE(link.sendQueue().IsRaised(kChannelCopySlot));
  clock.AdvanceBy(1s);
  EXPECT_TRUE(ParameterSlotsSentSince(start).empty());
}

TEST_F(SendChainTest, ImageClearsWhatWasQueuedBeforeIt) {
  ASSERT_TRUE(ConnectToProcessor());
  const Microseconds start = clock.Now();
  settings.hpfFreqIndex[0] = 50;
  link.BuildAndRaise(2);
  // After 20 ms slot 2 is picked; the image then arrives at 120 ms, before the send that is due
  // about 200 ms after the pick.
  clock.AdvanceBy(20ms);
  link.BuildAndRaise(3);
  clock.AdvanceBy(100ms);  // past the reply to the last poll
  Reply(ImageReplyText(engine.settings()));
  clock.AdvanceBy(2s);
  // Slot 2 was already in flight and slot 3 was queued before the image:
  // neither may undo the image on the processor.
  EXPECT_EQ(ParameterSlotsSentSince(start), std::vector<int>{});
  // The engine did not receive the 50, so equality here means the image put the processor's value
  // back into the model.
  EXPECT_EQ(engine.settings().hpfFreqIndex[0], settings.hpfFreqIndex[0]);
  EXPECT_EQ(engine.settings(), settings);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SendChainTest, ChannelCopyAcknowledgementRefreshesTheViews) {
  ASSERT_TRUE(ConnectToProcessor());
  const int refreshes = ui.refreshes;
  link.SendCopyCommand(CopyKind::Outputs, 0, 2);
  clock.AdvanceBy(400ms);
  EXPECT_EQ(ui.refreshes, refreshes + 1);
  EXPECT_EQ(ui.refreshCauses.back(), RefreshCause::CopyAcknowledgement);
}

TEST_F(SendChainTest, ImageWriteSendsHeaderThenRemainderAfterAPause) {
  ASSERT_TRUE(ConnectToProcessor());
  link.StopPolling();
  DspSettings written;
  written.gainIndex[2] = 99;
  for (int slot : {0, 7}) {
    SCOPED_TRACE(slot);
    const std::size_t before = serial.sent.size();
    bool done = false;
    ASSERT_TRUE(link.WriteSettingsImage(EncodeSettingsImage(written), slot, [&] { done = true; }));
    ASSERT_EQ(serial.sent.size(), before + 1);
    ASSERT_TRUE(clock.AdvanceUntil([&] { return done; }, 1s));
    ASSERT_EQ(serial.sent.size(), before + 2);
    // The 20 characters are a 10-byte header and the other 554 bytes take 1108, together the 1128
    // characters of a whole image.
    EXPECT_EQ(serial.sent[before].text.size(), 20u);
    EXPECT_EQ(serial.sent[before + 1].text.size(), 2 * 554u);
    // Slot 0 writes the current settings and leaves 100 ms between the two parts; a preset slot,
    // here 7, leaves 50 ms.
    EXPECT_EQ(serial.sent[before + 1].time - serial.sent[before].time, slot == 0 ? 100ms : 50ms);
  }
  clock.AdvanceBy(100ms);
  EXPECT_EQ(engine.settings().gainIndex[2], 99);
  EXPECT_EQ(engine.PresetSettings(7).gainIndex[2], 99);
  EXPECT_FALSE(link.WriteSettingsImage("A5A5", 0));
}

}  // namespace
}  // namespace korvel
