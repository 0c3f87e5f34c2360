/*
 * Checks what is kept when an image replaces the settings being edited. The session edits the
 * model through the editor; a replacement goes to the editor first and then to the keeper, which
 * adds to the snapshot book and the connect history. Snapshots are listed at once, whereas history
 * files and reports wait for the virtual clock, so tests look before and after advancing it by 1
 * ms.
 */
#include "snapshots/settings_keeper.h"

#include <gtest/gtest.h>

#include "clock/virtual_clock.h"
#include "editing/editing_session.h"
#include "editing/recording_view.h"
#include "model/settings_image.h"
#include "support/memory_file_store.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

constexpr char kSnapshots[] = "/data/snapshots";
constexpr char kHistory[] = "/data/history";

struct SettingsKeeperTest : ::testing::Test {
  DspSettings settings;
  RecordingView view;
  VirtualClock clock;
  SettingsEditor editor{settings, &clock};
  EditingSession session{editor, view};
  MemoryFileStore files;
  LocalTime now{2026, 12, 25, 14, 2, 11};
  SnapshotBook snapshots{files, kSnapshots, [this] { return now; }};
  ConnectHistory history{files, kHistory, [this] { return now; }};
  std::vector<std::string> reports;
  // Declared last because it is built from the editor, the two stores, the clock and the list of
  // reports above it.
  SettingsKeeper keeper{editor, snapshots, history, clock,
                        [this](const std::string& message) { reports.push_back(message); }};

  // An image arrives at a connect and replaces the model.
  void Connect(int gain) {
    DspSettings image;
    image.gainIndex[1] = gain;
    const std::string text = EncodeSettingsImage(image);
    // The model is already overwritten when the keeper hears of it, yet the "Before connect"
    // snapshot must hold the settings from before this call.
    editor.TakeImage(image);
    keeper.OnSettingsReplaced({Replacement::ConnectImage, {}, text});
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const Snapshot& snapshot : snapshots.newestFirst()) labels.push_back(snapshot.label);
    return labels;
  }
};

TEST_F(SettingsKeeperTest, AConnectKeepsItsImageAMomentLaterAndTheSettingsBefore) {
  session.ToggleMute(0);  // edited offline
  Connect(30);
  // A connect starts a new undo history, so the offline mute can be found again only in the
  // snapshot checked below.
  EXPECT_FALSE(session.history().canUndo());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Connected", "Before connect"}));
  EXPECT_EQ(snapshots.newestFirst()[1].settings.mute[0], 1);
  EXPECT_TRUE(history.Files()->empty()) << "the connect does not wait for the disk";
  clock.AdvanceBy(1ms);
  EXPECT_EQ(*history.Files(), std::vector<std::string>{"2026-12-25_14-02-11.txt"});
  EXPECT_TRUE(reports.empty());
}

TEST_F(SettingsKeeperTest, AFreshStartIsNoSnapshotAndARecallKeepsTheEditedSettings) {
  Connect(30);
  session.SetGain(4, 99);
  // A copy is needed because TakeImage overwrites the settings that the snapshot is compared with.
  const DspSettings edited = settings;
  DspSettings recalled = settings;
  recalled.gainIndex[4] = 1;
  editor.TakeImage(recalled);
  keeper.OnSettingsReplaced({Replacement::Recall, "Pre3", {}});
  // Nothing was edited before the first connect, so it left no "Before connect"; the recall adds
  // only the settings it replaced.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Before recall Pre3", "Connected"}));
  EXPECT_EQ(snapshots.newestFirst()[0].settings, edited);
  EXPECT_FALSE(session.Undo());
}

TEST_F(SettingsKeeperTest, AnUnwritableFolderIsSaidOnceARunAfterTheReplyIsHandled) {
  files.unwritable.insert(kHistory);
  files.unwritable.insert(kSnapshots);
  Connect(30);
  EXPECT_TRUE(reports.empty()) << "no message box in the middle of the connect";
  clock.AdvanceBy(1ms);
  ASSERT_EQ(reports.size(), 1u) << "one box for both folders";
  EXPECT_NE(reports[0].find(kHistory), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find(kSnapshots), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("Permission denied"), std::string::npos) << reports[0];
  // Another gain makes this a new image with something to write, so the silence below comes from
  // the earlier report and not from a skipped duplicate.
  Connect(31);
  clock.AdvanceBy(1ms);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SettingsKeeperTest, AUsersSnapshotThatCannotBeWrittenIsSaidEachTime) {
  files.unwritable.insert(kSnapshots);
  keeper.TakeSnapshot();
  clock.AdvanceBy(1ms);
  // The settings have not changed since the first snapshot: one the user asks for is taken even
  // when equal to the newest.
  keeper.TakeSnapshot();
  clock.AdvanceBy(1ms);
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Snapshot 2", "Snapshot 1"}));
}

TEST_F(SettingsKeeperTest, AFullBookKeepsTheConnectsSnapshotsAndSaysOnceARunWhatGoes) {
  for (std::size_t n = 0; n < SnapshotBook::kLimit; ++n) {
    // Gives each snapshot its own second: n = 125 becomes minute 2, second 5.
    now.second = static_cast<int>(n % 60);
    now.minute = static_cast<int>(n / 60);
    session.SetGain(4, static_cast<int>(n));
    keeper.TakeSnapshot();
  }
  session.SetGain(4, 230);  // edited offline, then a connect
  Connect(30);
  clock.AdvanceBy(1ms);
  ASSERT_GE(Labels().size(), 2u);
  EXPECT_EQ(Labels()[0], "Connected");
  EXPECT_EQ(Labels()[1], "Before connect");
  EXPECT_EQ(snapshots.newestFirst()[1].settings.gainIndex[4], 230) << "the offline edit is kept";
  // The two automatic snapshots went into a full book without pushing out any of the user's, so
  // there is nothing to tell.
  EXPECT_TRUE(reports.empty());

  // Each round goes one over the user's limit and drops the oldest: first "Snapshot 1", which is
  // reported, then another in silence.
  for (int n = 1; n <= 2; ++n) {
    session.SetGain(4, 230 + n);
    keeper.TakeSnapshot();
    clock.AdvanceBy(1ms);
  }
  ASSERT_EQ(reports.size(), 1u) << "said once a run";
  EXPECT_NE(reports[0].find("\"Snapshot 1\""), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace korvel
