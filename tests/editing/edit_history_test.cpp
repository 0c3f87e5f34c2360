// Undo and redo on the editing session: where one step ends and the next
// begins, what an undo sends, and the history's bounds.

#include <gtest/gtest.h>

#include <algorithm>

#include "clock/virtual_clock.h"
#include "editing/channel_copy.h"
#include "editing/channel_editing.h"
#include "editing/editing_session.h"
#include "editing/field_editor.h"
#include "editing/point_drag.h"
#include "editing/recording_view.h"
#include "protocol/message_catalogue.h"
#include "support/each_slot.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

// Every edit goes through the editor into settings, and the tests read the results there. The
// virtual clock stands still until a test advances it, so whether two edits join into one step
// depends on the times written in the test. Members are built in declaration order: the editor
// needs settings and the clock, the session needs the editor and the view, and the field editor
// needs the session.
struct EditHistoryTest : ::testing::Test {
  DspSettings settings;
  RecordingView view;
  VirtualClock clock;
  std::vector<int> raised;
  int historyChanges = 0;
  SettingsEditor editor{settings, &clock, EachSlot([this](int slot) { raised.push_back(slot); })};
  EditingSession session{editor, view};
  FieldEditor fields{session};

  EditHistoryTest() {
    editor.onHistoryChanged = [this] { ++historyChanges; };
  }

  // Undoes every step; how many there were.
  int UndoAll() {
    // Undo returns false when no step is left, which ends the loop. It also returns false while a
    // step is open, so the count is right only once every BeginStep has had its EndStep.
    int steps = 0;
    while (session.Undo()) ++steps;
    return steps;
  }
};

// An undo has to send what the edit sent, or the processor would keep the edited value. Here that
// is the limiter slot of Out 2 alone, counted among the outputs from 0.
TEST_F(EditHistoryTest, UndoPutsTheModelBackAndRaisesTheSlotsTheEditRaised) {
  const DspSettings start = settings;
  session.SetLimiter(1, LimiterField::Ratio, 4);
  const DspSettings edited = settings;
  raised.clear();
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(settings, start);
  EXPECT_EQ(raised, std::vector{LimiterSlot(1)});
  EXPECT_FALSE(session.history().canUndo());
  // An undone step keeps its name, still worded from the old value to the new one.
  EXPECT_EQ(session.history().redoName(), "Out 2 limiter: ratio 1.2:1 → ratio 4:1");
  raised.clear();
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(settings, edited);
  EXPECT_EQ(raised, std::vector{LimiterSlot(1)});
  EXPECT_FALSE(session.Redo());
}

// The second toggle brings the mute back to where it began, at the same clock time, and both
// toggles still count. A spin that returns to its start leaves no step.
TEST_F(EditHistoryTest, AStripToggleIsAStepEvenWhenRepeatedAtOnce) {
  session.ToggleMute(2);
  session.ToggleMute(2);
  EXPECT_EQ(session.history().size(), 2u);
  EXPECT_EQ(session.history().undoName(), "Out 1: muted → not muted");
  EXPECT_EQ(UndoAll(), 2);
  EXPECT_EQ(settings.mute[2], 0);
}

// The five seconds between the last two positions are far beyond the one second in which separate
// edits join, so it is the open step that holds them together.
TEST_F(EditHistoryTest, ASliderIsOneStepFromPressToRelease) {
  editor.BeginStep();  // pressed
  for (int position = 100; position <= 140; position += 10) session.SetGain(3, position);
  clock.AdvanceBy(5s);
  session.SetGain(3, 150);
  editor.EndStep();  // released
  EXPECT_EQ(session.history().size(), 1u);
  // The name runs from the value before the press, 120 or 0.0 dB, to the last one, 150 or 3.0 dB.
  // The positions passed on the way, 100 among them, leave no trace.
  EXPECT_EQ(session.history().undoName(), "Out 2: gain 0.0 dB → gain 3.0 dB");
  session.Undo();
  EXPECT_EQ(settings.gainIndex[3], 120);
}

// The first slider moves at 0, 0.9 and 1.8 seconds and makes one step, although first and last are
// more than a second apart. The second slider moves at 1.8 seconds and again at 2.9, which is too
// late to join, so there are three steps.
TEST_F(EditHistoryTest, KeyboardStepsOnOneSliderJoinWithinASecond) {
  session.SetDelay(0, 1);
  clock.AdvanceBy(900ms);
  session.SetDelay(0, 2);
  clock.AdvanceBy(900ms);  // a second from the last step, not the first
  session.SetDelay(0, 3);
  session.SetDelay(1, 5);  // another slider: a step of its own
  clock.AdvanceBy(1100ms);
  session.SetDelay(1, 6);
  EXPECT_EQ(session.history().size(), 3u);
  clock.AdvanceBy(1s);  // exactly a second: still the same step
  session.SetDelay(1, 7);
  EXPECT_EQ(session.history().size(), 3u);
  // The first undo takes the second slider from 7 back to 5, the joined 6 and 7 together, and the
  // next one from 5 to 0.
  session.Undo();
  session.Undo();
  EXPECT_EQ(settings.delaySteps[1], 0);
  session.Undo();
  EXPECT_EQ(settings.delaySteps[0], 0);
}

// Joining goes by field and by time. The frequency spins merge, and the Q spin starts a step of
// its own although no time has passed.
TEST_F(EditHistoryTest, SpinClicksOnOneSpinJoinWithinASecondAndBackToTheStartAreNoStep) {
  const FieldId frequency{NumericField::BandFrequency, 0};
  const FieldId q{NumericField::BandQ, 0};
  fields.Spin(frequency, +1);
  clock.AdvanceBy(500ms);
  fields.Spin(frequency, +1);
  EXPECT_EQ(session.history().size(), 1u);
  fields.Spin(q, +1);  // another spin
  EXPECT_EQ(session.history().size(), 2u);
  clock.AdvanceBy(300ms);
  // The joined Q step would now run from a value to the same value, so it is taken out of the
  // history instead of leaving an undo that does nothing.
  fields.Spin(q, -1);  // back where that spin started
  EXPECT_EQ(session.history().size(), 1u);
  clock.AdvanceBy(1500ms);
  fields.Spin(frequency, +1);
  EXPECT_EQ(session.history().size(), 2u);
  EXPECT_EQ(UndoAll(), 2);
  EXPECT_EQ(settings, DspSettings{});
}

// Enter commits the value, and leaving the field afterwards offers the same value once more as
// "-3.0". Neither that nor a visit without typing may add a step, or undo would seem to do
// nothing.
TEST_F(EditHistoryTest, ATypedCommitIsOneStepAndAnUnchangedFieldNone) {
  const FieldId gain{NumericField::BandGain, BandIndexOf(2, 2)};
  fields.FocusEntered("0.0");
  fields.CommitOnEnter(gain, "-3");
  fields.CommitOnFocusExit(gain, "-3.0");  // the text Enter left
  fields.FocusEntered("-3.0");
  fields.CommitOnFocusExit(gain, "-3.0");
  EXPECT_EQ(session.history().size(), 1u);
  EXPECT_EQ(session.history().undoName(), "Out 1 band 3: 0.0 dB → -3.0 dB");
}

// Each move writes to the model at once, so without the step held open from press to release every
// move could become an undo of its own.
TEST_F(EditHistoryTest, ADragIsOneStepFromPressToRelease) {
  PointDrag drag(session);
  session.EditorShown();
  session.ChooseChannel(2);
  const int band = BandIndexOf(2, 5);  // 1000 Hz
  const GraphPoint point = session.graph().points[band];
  ASSERT_TRUE(drag.Press(point.x, point.y));
  drag.Move(point.x + 10, point.y);
  drag.Move(point.x + 20, point.y - 10);
  drag.Release();
  ASSERT_EQ(session.history().size(), 1u);
  // Only the start of the name is fixed here, because the end depends on the entries the pointer's
  // position snaps to.
  EXPECT_TRUE(session.history().undoName().starts_with("Out 1 band 6: 1000 Hz → "))
      << session.history().undoName();
  raised.clear();
  view.calls.clear();
  session.Undo();
  EXPECT_EQ(settings, DspSettings{});
  // The drag changed the band's frequency and gain over two moves, yet the undo sends the band's
  // slot just once.
  EXPECT_EQ(raised, std::vector{BandSlot(band)});
  ASSERT_FALSE(view.calls.empty());
  EXPECT_EQ(view.calls.back(), "channel 2") << "the plot shows the edited channel again";
}

TEST_F(EditHistoryTest, AFilterResetIsOneStepAndItsUndoSendsEveryBand) {
  for (int n = 0; n < kBandsPerChannel; ++n) settings.bandQIndex[BandIndexOf(1, n)] = 9;
  // The Q values were written straight into settings. Starting the history here makes them the
  // starting point, so the undo has to return to 9 and not to the defaults.
  editor.StartNewHistory();
  const DspSettings before = settings;
  ResetChannelBands(session, 1);
  ASSERT_EQ(session.history().size(), 1u);
  EXPECT_EQ(session.history().undoName(), "Reset In 2 filters");
  raised.clear();
  session.Undo();
  EXPECT_EQ(settings, before);
  // All of the channel's bands differed from their reset values, so each one must be sent again.
  EXPECT_EQ(raised.size(), static_cast<std::size_t>(kBandsPerChannel));
  EXPECT_EQ(raised.front(), BandSlot(BandIndexOf(1, 0)));
}

TEST_F(EditHistoryTest, ACopyIsOneStepWhoseUndoSendsTheDestinationsGroups) {
  settings.mute[2] = 1;
  settings.bandQIndex[BandIndexOf(2, 4)] = 30;
  settings.hpfFreqIndex[2] = 40;
  editor.StartNewHistory();
  const DspSettings before = settings;
  // Stands for a link that is ready, a user who says yes and a send that does nothing.
  const ChannelCopyActions yes{[] { return true; }, [] { return true; }, [](CopyKind, int, int) {}};
  ASSERT_TRUE(CopyChannel(session, yes, CopyKind::Outputs, 0, 2));
  EXPECT_EQ(session.history().undoName(), "Copy Out 1 to Out 3");
  raised.clear();
  session.Undo();
  EXPECT_EQ(settings, before);
  // Outputs 0 and 2 are channels 2 and 4. The mute, the high-pass and the Q of one band differed,
  // so three slots go out; the bands that were alike are not sent.
  EXPECT_EQ(raised,
            (std::vector{ChannelSettingsSlot(4), CrossoverSlot(4), BandSlot(BandIndexOf(4, 4))}));
}

TEST_F(EditHistoryTest, AnEditAfterAnUndoDropsWhatCouldBeRedone) {
  session.ToggleMute(0);
  session.TogglePolarity(0);
  session.Undo();
  EXPECT_TRUE(session.history().canRedo());
  session.SetRouting(0, 1);
  EXPECT_FALSE(session.history().canRedo());
  // The mute and the routing remain; the polarity step was dropped with the redo.
  EXPECT_EQ(UndoAll(), 2);
  EXPECT_EQ(settings, DspSettings{});

  // Every undone step goes, not only the last one undone.
  editor.StartNewHistory();
  session.ToggleMute(0);
  session.TogglePolarity(0);
  session.Undo();
  session.Undo();
  session.SetRouting(0, 1);
  // Both undone steps are gone, so the routing is the whole history.
  EXPECT_EQ(session.history().size(), 1u);
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(settings, DspSettings{});
}

// A named step around controls that open steps of their own stays one step
// under its own name, and it ends when it ends: a spin of the same field a
// moment later is a step of its own.
TEST_F(EditHistoryTest, ANestedStepIsPartOfTheOuterOne) {
  const FieldId frequency{NumericField::BandFrequency, BandIndexOf(2, 0)};
  editor.BeginStep("Tune Out 1");
  fields.Spin(frequency, +1);
  session.SetGain(2, 130);
  editor.EndStep();
  EXPECT_EQ(session.history().size(), 1u);
  EXPECT_EQ(session.history().undoName(), "Tune Out 1");
  clock.AdvanceBy(500ms);
  fields.Spin(frequency, +1);
  EXPECT_EQ(session.history().size(), 2u);
}

// Out 4's page is the editor's last: an undo there redraws it as any other.
TEST_F(EditHistoryTest, AnUndoOnOut4sPageRedrawsIt) {
  session.EditorShown();
  session.ChooseChannel(5);
  fields.Spin({NumericField::BandGain, BandIndexOf(5, 2)}, +1);
  view.calls.clear();
  ASSERT_TRUE(session.Undo());
  // Other redraws may come before or after, so only the presence of this one is checked.
  EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "channel 5"), view.calls.end());
}

// The mute gives the history something to undo, so the refusal comes from the open step and not
// from an empty history.
TEST_F(EditHistoryTest, NoUndoWhileAStepIsOpen) {
  session.ToggleMute(0);
  editor.BeginStep();
  session.SetGain(0, 3);
  EXPECT_FALSE(session.Undo());
  editor.EndStep();
  EXPECT_EQ(UndoAll(), 2);
}

// Changes made inside Refreshing reach the model but not the history. The undo then puts back only
// what its step changed; restoring a full copy of the settings would lose the delay.
TEST_F(EditHistoryTest, WhatARefreshChangesIsNoStep) {
  session.ToggleMute(0);
  editor.Refreshing([&] { session.SetDelay(4, 10); });
  EXPECT_EQ(session.history().size(), 1u);
  session.Undo();
  EXPECT_EQ(settings.mute[0], 0);
  EXPECT_EQ(settings.delaySteps[4], 10) << "the program's own change stays";
}

TEST_F(EditHistoryTest, AMuteWithoutStepIsSentButNeverAStepNorPartOfAnOpenOne) {
  session.SetGain(2, 3);
  raised.clear();
  editor.SetMuteWithoutStep(3, true);
  EXPECT_EQ(settings.mute[3], 1);
  EXPECT_EQ(raised, std::vector{ChannelSettingsSlot(3)});
  EXPECT_EQ(session.history().size(), 1u);
  editor.BeginStep();
  session.SetGain(4, 5);
  // This write falls between BeginStep and EndStep, where it could be mistaken for part of the
  // gain edit. Undoing that edit must leave the mute at 0.
  editor.SetMuteWithoutStep(3, false);
  editor.EndStep();
  EXPECT_EQ(session.history().size(), 2u);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(settings.gainIndex[4], DspSettings().gainIndex[4]);
  EXPECT_EQ(settings.mute[3], 0) << "the open step took only its own change";
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(settings.mute[3], 0);
}

TEST_F(EditHistoryTest, ANewHistoryForgetsTheStepsAndGivesTheSettingsBefore) {
  session.ToggleMute(1);
  const DspSettings edited = settings;
  DspSettings image = settings;
  image.gainIndex = {1, 2, 3, 4, 5, 6};
  // The toggle above may have reported a change too; from here only the image's own report counts.
  historyChanges = 0;
  editor.TakeImage(image);
  EXPECT_EQ(editor.replacedSettings(), edited);
  EXPECT_EQ(historyChanges, 1);
  EXPECT_FALSE(session.Undo());
  // Steps made after the image start from it, so undoing one keeps the image's gains and does not
  // bring back the earlier settings.
  session.ToggleMute(1);
  session.Undo();
  EXPECT_EQ(settings.gainIndex, (DspSettings::Row<kChannelCount>{1, 2, 3, 4, 5, 6}));
}

TEST_F(EditHistoryTest, HoldsThousandsOfStepsInBoundedMemory) {
  // The largest steps, each changing every band of every channel.
  for (int step = 0; step < 1000; ++step) {
    // The scope opens a step and closes it at the end of each pass, which records values written
    // straight into settings in between.
    const EditStepScope scope(editor, "all bands");
    for (int band = 0; band < kBandCount; ++band) {
      settings.bandFreqIndex[band] = (step + band) % 200;
      settings.bandQIndex[band] = step % 2 + 1;
    }
  }
  EXPECT_EQ(session.history().size(), 1000u);
  // Neighbouring edits go to different channels, so they do not join although the clock stands
  // still. With the 1000 steps before them they overrun the limit, and the oldest steps make room.
  for (int step = 0; step < 12'000; ++step) session.SetGain(step % 5, step % 200);
  EXPECT_EQ(session.history().size(), EditHistory::kMaxSteps);
  EXPECT_LE(session.history().bytes(), EditHistory::kMaxBytes);
  // Dropping the oldest steps must leave the rest usable: each one kept can still be undone.
  EXPECT_EQ(UndoAll(), static_cast<int>(EditHistory::kMaxSteps));
}

}  // namespace
}  // namespace korvel
