/*
 * Drives the recall, store and naming of device presets against a simulated processor, with the
 * clock advanced by the tests so that delays can be checked exactly. A typical test connects,
 * notes the time and the number of frames sent so far, presses a button, advances the clock, and
 * then looks at the frames after that mark, the messages and the panels. Polling pauses during an
 * exchange, so tests also check that it goes on afterwards. Buttons take a list index from 0,
 * while frames and the engine count slots from 1.
 */
#include <gtest/gtest.h>

#include "support/preset_rig.h"
#include "support/recording_log.h"
#include "ui/window_texts.h"

namespace korvel {
namespace {

// The three escaped bytes are the UTF-8 form of a full-width comma. The last escape ends before
// "t" because that is no hexadecimal digit; a letter from a to f there would be read as part of
// the escape.
constexpr std::string_view kOvertime = "overtime\xEF\xBC\x8Ctry again.";

using DevicePresetsTest = PresetRig;

TEST_F(DevicePresetsTest, RecallOfSlot20TakesItsImage) {
  presets.OnRecallButton(-1);  // no names yet: the list is empty
  EXPECT_EQ(ui.editorHides, 1);
  EXPECT_TRUE(serial.sent.empty());

  DspSettings stored;
  stored.gainIndex[2] = 17;
  stored.bandFreqIndex[40] = 200;
  engine.SetPreset(20, stored, "Twenty");
  ASSERT_TRUE(ConnectAndSettle());
  const Microseconds pressed = clock.Now();
  const std::size_t first = serial.sent.size();
  // A second press during the first pause starts nothing more, and says so.
  clock.Schedule(pressed + 10ms, [&] {
    presets.OnRecallButton(0);
    presets.OnStoreButton(0, "x");
  });
  presets.OnRecallButton(19);
  clock.AdvanceBy(50ms);
  // List index 19 is slot 20, hence 14 in the sixth byte. The pair before the closing AA is the
  // exclusive-or of the bytes from the fourth on: 00^A2^14^28 = 9E, and the zeros change nothing.
  EXPECT_EQ(ExchangeFramesFrom(first), std::vector<std::string>{"A5A5A500A214280000009EAA"});
  // The store pressed at 10 ms was refused before it could ask its question, so being busy is
  // checked first.
  EXPECT_TRUE(ui.questions.empty());
  // The request leaves 50 ms after the press, so both presses at 10 ms fall in a time when nothing
  // has been sent yet but the exchange already counts as running.
  EXPECT_EQ(serial.sent.back().time, pressed + 50ms);
  EXPECT_TRUE(ui.progressBoxShown);
  EXPECT_FALSE(ui.panelEnabled[Panel::ConnectionBar]);
  EXPECT_FALSE(ui.panelEnabled[Panel::Routing]);

  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ui.progressBoxShown; }, 2s));
  EXPECT_EQ(settings, stored);
  // The image came after one tick of the bar, which then ends full, and no
  // poll went out meanwhile.
  EXPECT_EQ(ui.progressPercents, (std::vector<int>{0, 5, 100}));
  EXPECT_EQ(serial.sent.size() - first, 1u);
  EXPECT_TRUE(ui.AllPanelsEnabled());
  const Microseconds applied = clock.Now();
  const std::size_t afterImage = serial.sent.size();
  EXPECT_TRUE(PollsAfter(applied));
  EXPECT_EQ(ExchangeFramesFrom(afterImage), std::vector<std::string>{}) << "no names asked";
  // One message for the refused recall and one for the refused store.
  EXPECT_EQ(ui.messages,
            std::vector<std::string>(2, std::string(EnglishText(WindowText::ExchangeBusy))));
}

// The store's half-second wait leaves the panels enabled: a recall pressed
// then would have the store's poll restart under it, so it is refused in words.
TEST_F(DevicePresetsTest, ARecallPressedWhileAStoreWaitsIsRefusedInWords) {
  ASSERT_TRUE(ConnectAndSettle());
  const std::size_t first = serial.sent.size();
  // Scheduled before the store is pressed, so that it falls inside the store's wait whether that
  // time passes in the button call or in the advance after it.
  clock.Schedule(clock.Now() + 100ms, [&] { presets.OnRecallButton(2); });
  presets.OnStoreButton(0, "Stored");
  clock.AdvanceBy(500ms);
  EXPECT_EQ(
      std::count(ui.messages.begin(), ui.messages.end(), EnglishText(WindowText::ExchangeBusy)), 1);
  EXPECT_EQ(ExchangeFramesFrom(first).size(), 1u) << "the store's name frame alone";
  EXPECT_FALSE(presets.busy());
  clock.AdvanceBy(1s);
  presets.OnRecallButton(2);
  EXPECT_TRUE(presets.busy()) << "once the store has ended, the recall starts";
}

TEST_F(DevicePresetsTest, RecallTimesOutAndALateImageIsTakenAsOnConnecting) {
  engine.faults().unanswered.set(static_cast<std::size_t>(sim::RequestKind::Recall));
  RecordingLogSink log;
  link.log().SetSink(&log);
  ASSERT_TRUE(ConnectAndSettle());
  const DspSettings before = settings;
  presets.OnRecallButton(4);
  clock.AdvanceBy(50ms);
  // The 10 s limit runs from the moment the request was sent, not from the press 50 ms earlier, so
  // the checks below count from here.
  const Microseconds sent = serial.sent.back().time;
  EXPECT_EQ(serial.sent.back().text, FrameText(RecallPresetRequest(5)));
  clock.AdvanceTo(sent + 9999ms);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.progressBoxShown);
  EXPECT_EQ(ui.progressPercents.back(), 100) << "full after 8 s";
  // 21 values are 0 and then twenty steps of 5 up to 100; over 8 s that makes 400 ms a step. The
  // bar then stays full for the last 2 s before the time-out.
  EXPECT_EQ(ui.progressPercents.size(), 21u);
  clock.AdvanceTo(sent + 10s);
  ASSERT_EQ(ui.messages, std::vector<std::string>{std::string(kOvertime)});
  EXPECT_EQ(ui.messageTimes.back(), sent + 10s);
  EXPECT_EQ(log.Bodies().back(),
            "time-out Timer2 (10000 ms) ended the preset recall: no settings image");
  link.log().SetSink(nullptr);
  EXPECT_FALSE(ui.progressBoxShown);
  EXPECT_TRUE(ui.AllPanelsEnabled());
  EXPECT_EQ(settings, before);
  EXPECT_TRUE(PollsAfter(sent + 10s));

  // The image after all: applied, then the names are asked for as on connecting.
  engine.faults().silent = true;
  DspSettings late;
  late.gainIndex[0] = 5;
  Reply(ImageReplyText(late));
  ASSERT_TRUE(clock.AdvanceUntil([&] { return serial.sent.back().text == kNamesRequest; }, 1s));
  EXPECT_EQ(settings, late);
}

TEST_F(DevicePresetsTest, StoreSendsTheTrimmedNameAndShowsItSelected) {
  // The first frame can be traced by hand: 03 is list index 2 plus one, 14 is 20, the length of
  // the name field, and 4C6976652031 is "Live 1". Those 6 bytes and 14 zero bytes (28 digits) fill
  // the field. The exclusive-or from the fourth byte on gives B6.
  struct Case {
    int slotListIndex;
    std::string edit;
    std::string name;
    std::string frame;  // empty: not checked byte for byte
  } cases[] = {
      {2, "Live 1", "Live 1", "A5A5A500A103270000144C6976652031" + std::string(28, '0') + "B6AA"},
      {0, "  abc  ", "abc", ""},
      {19, "0123456789012345678", "0123456789012345678", ""},
  };
  ASSERT_TRUE(ConnectAndSettle());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // Each round starts from the same settled state, so a poll or reply left from the round before
    // cannot mix with the frames counted here.
    ASSERT_TRUE(SettleAfterPoll());
    ui.messages.clear();
    const Microseconds pressed = clock.Now();
    const std::size_t first = serial.sent.size();
    presets.OnStoreButton(c.slotListIndex, c.edit);
    EXPECT_EQ(ui.questions.back(), "Do you want to save this group?");
    const auto frames = ExchangeFramesFrom(first);
    ASSERT_EQ(frames.size(), 1u);
    if (!c.frame.empty()) {
      EXPECT_EQ(frames[0], c.frame);
    }
    const int slot = c.slotListIndex + 1;
    EXPECT_EQ(ui.presetList[c.slotListIndex], "Pre" + std::to_string(slot) + ":" + c.name);
    EXPECT_EQ(ui.selectedPreset, c.slotListIndex);
    EXPECT_EQ(link.activePreset(), slot);
    // The name is also read back from the engine, which shows that the processor received it and
    // not just that the list was redrawn.
    EXPECT_EQ(sim::PresetNameText(engine.preset(slot).name), c.name);
    EXPECT_TRUE(PollsAfter(pressed));
    clock.AdvanceBy(1s);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Successfully save."});
  }

  // "No" stores nothing.
  ui.answerYes = false;
  const Microseconds pressed = clock.Now();
  const std::size_t first = serial.sent.size();
  presets.OnStoreButton(4, "kept");
  clock.AdvanceBy(1s);
  EXPECT_TRUE(ExchangeFramesFrom(first).empty());
  EXPECT_EQ(ui.presetList[4], "Pre5:");
}

TEST_F(DevicePresetsTest, AcknowledgementIsShownOnce10msAfterItArrives) {
  presets.OnStoreButton(0, "offline");  // no link: nothing, not even the question
  EXPECT_TRUE(ui.questions.empty());

  // The processor's own answer to the store is withheld, so the acknowledgements come from the two
  // Reply calls and their arrival time is known.
  engine.faults().unanswered.set(static_cast<std::size_t>(sim::RequestKind::StoreName));
  ASSERT_TRUE(ConnectAndSettle());
  presets.OnStoreButton(0, "x");
  clock.AdvanceBy(100ms);
  const Microseconds arrived = clock.Now();
  Reply(GenericAcknowledgementText());  // read 50 ms later
  clock.AdvanceBy(1s);
  // The store has already been acknowledged, so this second one must not bring up another message.
  Reply(GenericAcknowledgementText());
  clock.AdvanceBy(1s);
  ASSERT_EQ(ui.messages, std::vector<std::string>{"Successfully save."});
  EXPECT_EQ(ui.messageTimes[0], arrived + 50ms + 10ms);
}

TEST_F(DevicePresetsTest, AcknowledgementReadWithAPollReplyIsShown) {
  // Pressed at every point of a poll cycle, a store's acknowledgement at
  // times shares a read with the poll reply ahead of it.
  ASSERT_TRUE(ConnectAndSettle());
  // Fifty presses, at 0 to 490 ms after a poll. The offset counts microseconds, hence the division
  // by 1000 in the trace.
  for (Microseconds offset = 0ms; offset < 500ms; offset += 10ms) {
    SCOPED_TRACE(std::to_string(offset.count() / 1000) + " ms after a poll");
    ASSERT_TRUE(clock.AdvanceUntil([&] { return serial.sent.back().text == kPoll; }, 1s));
    clock.AdvanceBy(offset);
    ui.messages.clear();
    presets.OnStoreButton(0, "x");
    clock.AdvanceBy(1s);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Successfully save."});
  }
}

TEST_F(DevicePresetsTest, NamesFillTheListsAndTheNameEdit) {
  engine.SetPreset(1, DspSettings{}, "First");
  engine.SetPreset(3, DspSettings{}, "Third");
  ASSERT_TRUE(ConnectAndSettle());
  EXPECT_EQ(ui.presetList[0], "Pre1:First");
  EXPECT_EQ(ui.presetList[1], "Pre2:") << "a field of 20 zero bytes";
  EXPECT_EQ(ui.presetNameEdit, "First");
  presets.OnSlotChosen(2);
  EXPECT_EQ(ui.presetNameEdit, "Third");

  // Names asked again keep the slot chosen; a status of 0 selects the first entry.
  engine.SetPreset(3, DspSettings{}, "New third");
  // From here the engine stays quiet, so the names and the status that are read are the ones
  // handed to Reply.
  engine.faults().silent = true;
  clock.AdvanceBy(100ms);
  Reply(NamesReplyText({"First", "", "New third"}));
  clock.AdvanceBy(100ms);
  EXPECT_EQ(ui.presetNameEdit, "New third");
  Reply(StatusReplyText(0));
  clock.AdvanceBy(100ms);
  // Status 0 names no slot, as slots count from 1. It is taken as slot 1, which is list index 0.
  EXPECT_EQ(ui.selectedPreset, 0);
  EXPECT_EQ(link.activePreset(), 1);
}

}  // namespace
}  // namespace korvel
