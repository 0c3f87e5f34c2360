// Undo, Redo and the snapshots on the real windows, against the simulated
// processor.

#include <QLineEdit>
#include <QSlider>
#include <QToolTip>

#include "measure_exchanges/measurer.h"
#include "model/value_tables.h"
#include "snapshots/settings_keeper.h"
#include "support/fake_sound_card.h"
#include "support/memory_file_store.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

class HistoryBarTest : public WindowsRig {
 protected:
  HistoryBarTest() {
    // Replacements of the whole settings are passed on to the keeper. The wiring is done in the
    // constructor's body because the members it refers to, declared further down, exist by then.
    ui.onSettingsReplaced = [this](const SettingsReplacement& replacement) {
      keeper.OnSettingsReplaced(replacement);
    };
    windows.AttachHistory(snapshots, keeper);
  }

  bool Drained() {
    return clock.AdvanceUntil([&] { return link.Idle(); }, 20s);
  }
  QPushButton& Button(std::string_view name) { return Find<QPushButton>(name); }
  QComboBox& List() { return Find<QComboBox>("SnapshotList"); }
  void Choose(int item) {
    List().setCurrentIndex(item);
    List().activated(item);
  }
  void Keys(QWidget& widget, Qt::KeyboardModifiers modifiers, Qt::Key key) {
    QTest::keyClick(&widget, key, modifiers);
  }

  MemoryFileStore files;
  SnapshotBook snapshots{files, "/data/snapshots"};
  ConnectHistory history{files, "/data/history"};
  std::vector<std::string> reports;
  SettingsKeeper keeper{editor, snapshots, history, clock,
                        [this](const std::string& message) { reports.push_back(message); }};
};

TEST_F(HistoryBarTest, TheButtonsNameTheStepAndUndoReachesTheProcessor) {
  ASSERT_TRUE(ConnectToProcessor());
  EXPECT_FALSE(Button("UndoButton").isEnabled());
  EXPECT_FALSE(Button("RedoButton").isEnabled());
  Click("RzButton20");  // In 1's Mute
  ASSERT_TRUE(Button("UndoButton").isEnabled());
  EXPECT_EQ(Button("UndoButton").toolTip(), "Undo In 1: not muted → muted (Ctrl+Z)");
  ASSERT_TRUE(Drained());
  EXPECT_EQ(engine.settings().mute[0], 1);

  Click("UndoButton");
  EXPECT_EQ(settings.mute[0], 0);
  // One undo empties the list, so the connect before it did not count as a step.
  EXPECT_FALSE(Button("UndoButton").isEnabled());
  // Redo names the step in its original direction, not the reverse of what was undone.
  EXPECT_EQ(Button("RedoButton").toolTip(), "Redo In 1: not muted → muted (Ctrl+Shift+Z)");
  ASSERT_TRUE(Drained());
  EXPECT_EQ(engine.settings().mute[0], 0);
  Click("RedoButton");
  ASSERT_TRUE(Drained());
  EXPECT_EQ(engine.settings().mute[0], 1);
}

TEST_F(HistoryBarTest, ASliderHeldWithTheMouseIsOneStepHoweverSlowly) {
  windows.editor().OpenGainPage();
  auto& slider = Find<QSlider>("RzTrackBar1");  // In 1's gain
  slider.setSliderDown(true);
  for (int position = 130; position <= 160; position += 10) {
    slider.setValue(position);
    clock.AdvanceBy(2s);
  }
  slider.setSliderDown(false);
  EXPECT_EQ(Button("UndoButton").toolTip(), "Undo In 1: gain 0.0 dB → gain 4.0 dB (Ctrl+Z)");
  Click("UndoButton");
  EXPECT_EQ(settings.gainIndex[0], 120);
  EXPECT_EQ(slider.value(), 120);
  EXPECT_FALSE(Button("UndoButton").isEnabled());
}

// Its release lost, a held slider would keep its step open: Undo ends the
// slide there and takes it back, and so does Restore.
TEST_F(HistoryBarTest, UndoAndRestoreEndAGestureWhoseReleaseWasLost) {
  windows.editor().OpenGainPage();
  auto& slider = Find<QSlider>("RzTrackBar1");
  slider.setSliderDown(true);
  slider.setValue(150);
  windows.main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.main()));
  Keys(windows.main(), Qt::ControlModifier, Qt::Key_Z);
  EXPECT_EQ(settings.gainIndex[0], 120);
  EXPECT_FALSE(session.stepOpen());

  Click("SnapshotButton");
  slider.setValue(160);  // still down: a step of its own now
  Choose(1);
  Click("RestoreButton");
  EXPECT_EQ(settings.gainIndex[0], 120);
  slider.setSliderDown(false);
  EXPECT_FALSE(session.stepOpen());
  EXPECT_TRUE(Button("UndoButton").toolTip().startsWith("Undo Restore Snapshot 1, "));

  // A box opens while the slider is held: the slide ends there.
  slider.setSliderDown(true);
  slider.setValue(170);
  QEvent deactivated(QEvent::WindowDeactivate);
  QApplication::sendEvent(slider.parentWidget()->parentWidget(), &deactivated);
  EXPECT_FALSE(slider.isSliderDown());
  EXPECT_FALSE(session.stepOpen());
  EXPECT_EQ(Button("UndoButton").toolTip(), "Undo In 1: gain 0.0 dB → gain 5.0 dB (Ctrl+Z)");
}

TEST_F(HistoryBarTest, TheKeysWorkInBothWindowsAndAFieldKeepsThemOnlyWhileTyped) {
  Click("RzButton20");
  windows.main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.main()));
  Keys(windows.main(), Qt::ControlModifier, Qt::Key_Z);
  EXPECT_EQ(settings.mute[0], 0);
  Keys(windows.main(), Qt::ControlModifier, Qt::Key_Y);
  EXPECT_EQ(settings.mute[0], 1);

  windows.editor().OpenChannelPage(2);
  windows.editor().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.editor()));
  auto& field = Find<QLineEdit>("RzEdit13");  // Out 1 band 1's frequency
  field.setFocus();
  QTest::keyClicks(&field, "7");
  Keys(field, Qt::ControlModifier, Qt::Key_Z);  // takes back the typing only
  EXPECT_EQ(field.text(), "19.7");
  EXPECT_EQ(settings.mute[0], 1);
  Keys(field, Qt::ControlModifier, Qt::Key_Z);  // nothing typed left: the last step
  EXPECT_EQ(settings.mute[0], 0);
  Keys(field, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
  EXPECT_EQ(settings.mute[0], 1);
}

// Once a typed value is committed, Ctrl+Z is the program's undo: the field
// cannot be made to show a value the settings do not hold.
TEST_F(HistoryBarTest, AfterACommitCtrlZUndoesTheValueNotJustTheText) {
  windows.editor().OpenChannelPage(0);
  windows.editor().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.editor()));
  auto& field = Find<QLineEdit>("RzEdit25");  // In 1 band 1's gain
  const QString before = field.text();
  field.setFocus();
  Keys(field, Qt::ControlModifier, Qt::Key_A);
  QTest::keyClicks(&field, "4.0");
  Keys(field, Qt::NoModifier, Qt::Key_Return);
  ASSERT_EQ(EqGainTable[settings.ActiveBandGain(0)], 4.0);
  const QString committed = field.text();
  Keys(field, Qt::ControlModifier, Qt::Key_Z);
  EXPECT_EQ(EqGainTable[settings.ActiveBandGain(0)], 0.0);
  EXPECT_EQ(field.text(), before);
  Keys(field, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
  EXPECT_EQ(EqGainTable[settings.ActiveBandGain(0)], 4.0);
  EXPECT_EQ(field.text(), committed);
}

// A file name of 200 characters: its item is cut in the middle, its time
// kept, the whole name in its tooltip; the popup stays a list's width.
// The measure box is a window of its own: Ctrl+Z there undoes the last step
// too, and in its field while typing, the typing.
TEST_F(HistoryBarTest, TheKeysUndoInAToolBoxOfTheEditorToo) {
  FakeSoundCard card;
  Measurer measurer{link, editor, card, clock};
  windows.AttachFiles(files);
  windows.editor().AttachMeasuring(measurer, card, "/data/measurements");
  Click("RzButton20");  // In 1's Mute
  ASSERT_EQ(settings.mute[0], 1);
  windows.editor().OpenMeasureBox(2);
  auto* box = windows.editor().findChild<QDialog*>("Out1MeasureBox");
  ASSERT_NE(box, nullptr);
  box->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(box));
  auto& level = *box->findChild<QLineEdit*>("Level");
  level.setFocus();
  QTest::keyClicks(&level, "5");
  Keys(level, Qt::ControlModifier, Qt::Key_Z);
  EXPECT_EQ(level.text(), "-20") << "the typing undone";
  EXPECT_EQ(settings.mute[0], 1);
  Keys(*box, Qt::ControlModifier, Qt::Key_Z);
  EXPECT_EQ(settings.mute[0], 0) << "the step undone";
}

TEST_F(HistoryBarTest, ALongSnapshotNameIsElidedInTheList) {
  const std::string name = "Before load " + std::string(200, 'x') + ".txt";
  session.SetGain(0, 150);
  ASSERT_TRUE(snapshots.TakeAutomatic(settings, name));
  const QString item = List().itemText(1);
  EXPECT_TRUE(item.startsWith("Before load xxx")) << item.toStdString();
  EXPECT_TRUE(item.contains(QChar(0x2026))) << item.toStdString();
  EXPECT_TRUE(item.endsWith(QString::fromStdString(
      SnapshotListText(snapshots.newestFirst().front(), LocalTimeNow()).substr(name.size()))))
      << item.toStdString();
  EXPECT_LE(List().fontMetrics().horizontalAdvance(item), 400);
  EXPECT_EQ(List().itemData(1, Qt::ToolTipRole).toString().size(),
            static_cast<qsizetype>(
                SnapshotListText(snapshots.newestFirst().front(), LocalTimeNow()).size()));
}

TEST_F(HistoryBarTest, ASnapshotIsDrawnBeneathTheLiveCurvesAndRestoredAsOneStep) {
  ASSERT_TRUE(ConnectToProcessor());
  EXPECT_EQ(List().count(), 2) << "(none) and the settings at the connect";
  session.SetGain(0, 180);  // In 1 up by 6 dB, clear of the other curves
  Click("SnapshotButton");
  ASSERT_EQ(List().count(), 3);
  EXPECT_TRUE(List().itemText(1).startsWith("Snapshot 1, "));
  // Taking a snapshot does not choose it, and without a choice there is nothing to restore.
  EXPECT_FALSE(Button("RestoreButton").isEnabled());
  const DspSettings kept = settings;

  // The gain goes back first, so the live curve and the snapshot's curve differ and the second
  // image can show both.
  session.SetGain(0, 120);
  const QImage live = windows.main().graphPanel().renderer().Plot();
  Choose(1);
  const QImage compared = windows.main().graphPanel().renderer().Plot();
  EXPECT_NE(live, compared) << "the snapshot's curves are drawn";
  EXPECT_EQ(settings.gainIndex[0], 120) << "choosing changes nothing";
  EXPECT_TRUE(Button("RestoreButton").isEnabled());
  // The new entry takes row 1 and moves Snapshot 1 down to row 2, so the choice has to follow the
  // snapshot and not the row.
  Click("SnapshotButton");  // a newer one comes first; the choice stays
  EXPECT_TRUE(List().currentText().startsWith("Snapshot 1, "))
      << List().currentText().toStdString();
  EXPECT_EQ(windows.main().graphPanel().renderer().Plot(), compared);

  Click("RestoreButton");
  EXPECT_EQ(settings, kept);
  EXPECT_TRUE(Button("UndoButton").toolTip().startsWith("Undo Restore Snapshot 1, "));
  ASSERT_TRUE(Drained());
  clock.AdvanceBy(1s);
  EXPECT_EQ(engine.settings(), kept);
  Choose(0);
  EXPECT_NE(windows.main().graphPanel().renderer().Plot(), compared);
}

// A snapshot that differs in every group goes out as the image alone: the
// image carries every group, so nothing but the poll follows it, not even
// what the sliders raise as the windows show the snapshot.
TEST_F(HistoryBarTest, ARestoreOfEveryGroupIsTheImageAndNothingAfterIt) {
  ASSERT_TRUE(ConnectToProcessor());
  DspSettings snapshot = settings;
  for (int c = 0; c < kChannelCount; ++c) {
    snapshot.gainIndex[c] += 6;
    snapshot.delaySteps[c] += 50;
    snapshot.hpfFreqIndex[c] += 3;
  }
  for (int o = 0; o < kOutputCount; ++o) snapshot.limiterThreshold[o] += 2;
  for (int b = 0; b < kBandCount; ++b) snapshot.bandQIndex[b] += 2;
  ASSERT_TRUE(snapshots.Take(snapshot));
  Choose(1);
  const Microseconds start = clock.Now();
  Click("RestoreButton");
  ASSERT_TRUE(Drained());
  clock.AdvanceBy(2s);
  EXPECT_EQ(engine.settings(), snapshot);
  for (const std::string& text : SentSince(start)) {
    EXPECT_NE(text.substr(8, 2), "A1") << "a group's message after the image: " << text;
  }
}

}  // namespace
}  // namespace korvel
