// Undo, Redo and the snapshots on the real windows, against the simulated
// processor.

#include <QLineEdit>
#include <QSlider>
#include <QToolTip>

#include "snapshots/settings_keeper.h"
#include "support/memory_file_store.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

class HistoryBarTest : public WindowsRig {
 protected:
  HistoryBarTest() {
    ui.onSettingsReplaced = [this](const SettingsReplacement& replacement) {
      keeper.OnSettingsReplaced(replacement);
    };
    windows.AttachHistory(snapshots, keeper);
  }

  bool Drained() {
    return clock.AdvanceUntil([&] { return NothingRaised() && link.slotInFlight() == 0; }, 20s);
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
  EXPECT_FALSE(Button("UndoButton").isEnabled());
  EXPECT_EQ(Button("RedoButton").toolTip(), "Redo In 1: not muted → muted (Ctrl+Shift+Z)");
  ASSERT_TRUE(Drained());
  EXPECT_EQ(engine.settings().mute[0], 0);
  Click("RedoButton");
  ASSERT_TRUE(Drained());
  EXPECT_EQ(engine.settings().mute[0], 1);
}

TEST_F(HistoryBarTest, ASliderHeldWithTheMouseIsOneStepHoweverSlowly) {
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

TEST_F(HistoryBarTest, TheKeysWorkInBothWindowsAndAFieldKeepsThemOnlyWhileTyped) {
  Click("RzButton20");
  windows.main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.main()));
  Keys(windows.main(), Qt::ControlModifier, Qt::Key_Z);
  EXPECT_EQ(settings.mute[0], 0);
  Keys(windows.main(), Qt::ControlModifier, Qt::Key_Y);
  EXPECT_EQ(settings.mute[0], 1);

  windows.editor().OpenChannelPage(0);
  windows.editor().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.editor()));
  auto& field = Find<QLineEdit>("RzEdit13");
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

TEST_F(HistoryBarTest, ASnapshotIsDrawnBeneathTheLiveCurvesAndRestoredAsOneStep) {
  ASSERT_TRUE(ConnectToProcessor());
  EXPECT_EQ(List().count(), 2) << "(none) and the settings at the connect";
  session.SetGain(0, 180);  // In 1 up by 6 dB, clear of the other curves
  Click("SnapshotButton");
  ASSERT_EQ(List().count(), 3);
  EXPECT_TRUE(List().itemText(1).startsWith("Snapshot 1, "));
  EXPECT_FALSE(Button("RestoreButton").isEnabled());
  const DspSettings kept = settings;

  session.SetGain(0, 120);
  const QImage live = windows.main().graphPanel().renderer().Plot();
  Choose(1);
  const QImage compared = windows.main().graphPanel().renderer().Plot();
  EXPECT_NE(live, compared) << "the snapshot's curves are drawn";
  EXPECT_EQ(settings.gainIndex[0], 120) << "choosing changes nothing";
  EXPECT_TRUE(Button("RestoreButton").isEnabled());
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

}  // namespace
}  // namespace korvel
