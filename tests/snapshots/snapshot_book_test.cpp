/*
 * Takes, lists, trims and reloads snapshots kept in memory and as preset files in an in-memory
 * store. Take numbers the user's snapshots, while TakeAutomatic uses the given label and skips
 * settings equal to the newest. Both add to the front of the list, write a file named by time and
 * label, and trim the oldest of their own kind. Load rebuilds the list from the folder, so several
 * tests open a second book on the same files or write files by hand before loading.
 */
#include "snapshots/snapshot_book.h"

#include <gtest/gtest.h>

#include "model/settings_image.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "presets/preset_file.h"
#include "support/memory_file_store.h"

namespace korvel {
namespace {

constexpr char kFolder[] = "/data/korvel-controller/snapshots";

struct SnapshotBookTest : ::testing::Test {
  MemoryFileStore files;
  LocalTime now{2026, 12, 25, 14, 5, 0};
  SnapshotBook book{files, kFolder, [this] { return now; }};

  static DspSettings Settings(int gain) {
    DspSettings settings;
    settings.gainIndex[2] = gain;
    return settings;
  }
  // Moves to the next stamp without carrying into the minute, so a test has to stay below 60
  // seconds.
  void Tick() { now.second += 1; }
};

TEST_F(SnapshotBookTest, TakenSnapshotsAreNumberedListedNewestFirstAndKeptAsPresetFiles) {
  ASSERT_TRUE(book.TakeAutomatic(Settings(1), "Connected"));
  Tick();
  ASSERT_TRUE(book.Take(Settings(2)));
  Tick();
  ASSERT_TRUE(book.TakeAutomatic(Settings(3), "Before load Cur/data?.txt"));
  Tick();
  ASSERT_TRUE(book.Take(Settings(4)));
  // The list opens with "(none)", so item i + 1 belongs to snapshot i. Items of the current day
  // show only their time.
  EXPECT_EQ(book.ListItems(), (std::vector<std::string>{"(none)", "Snapshot 2, 14:05",
                                                        "Before load Cur/data?.txt, 14:05",
                                                        "Snapshot 1, 14:05", "Connected, 14:05"}));
  const std::string file = std::string(kFolder) + "/2026-12-25_14-05-01 Snapshot 1.txt";
  ASSERT_TRUE(files.files.contains(file));
  EXPECT_EQ(files.files[file], FormatPresetFile({EncodeSettingsImage(Settings(2))}));

  // The next run finds them as they were, with the file's safe label.
  SnapshotBook again(files, kFolder, [] { return LocalTime{2026, 12, 26, 9, 0, 0}; });
  again.Load();
  ASSERT_EQ(again.newestFirst().size(), 4u);
  EXPECT_EQ(again.newestFirst()[0].settings, Settings(4));
  // The label is read back from the file's name, where "/" and "?" had become "_". The second
  // book's clock is a day later, so the date is shown as well.
  EXPECT_EQ(again.ListItems()[2], "Before load Cur_data_.txt, 2026-12-25 14:05");
  // Numbering goes on from the highest number loaded, here 2.
  ASSERT_TRUE(again.Take(Settings(5)));
  EXPECT_EQ(again.newestFirst().front().label, "Snapshot 3");
}

TEST_F(SnapshotBookTest, AnAutomaticSnapshotEqualToTheNewestIsNotTaken) {
  ASSERT_TRUE(book.Take(Settings(1)));
  Tick();
  ASSERT_TRUE(book.Take(Settings(2)));
  Tick();
  // Skipping an equal snapshot is a success, so the caller cannot tell it from one that was taken.
  ASSERT_TRUE(book.TakeAutomatic(Settings(2), "Before recall Pre3"));
  EXPECT_EQ(book.newestFirst().size(), 2u);
  // Equal to an older one only, it is taken.
  ASSERT_TRUE(book.TakeAutomatic(Settings(1), "Before recall Pre3"));
  EXPECT_EQ(book.newestFirst().size(), 3u);
}

TEST_F(SnapshotBookTest, BeyondTheLimitTheOldestAutomaticOnesGo) {
  ASSERT_TRUE(book.Take(Settings(0)));
  for (int n = 1; n <= static_cast<int>(SnapshotBook::kLimit) + 5; ++n) {
    now = {2026, 12, 25, n / 60, n % 60, 0};
    // Neighbours must differ or they would be skipped as equal; with the remainder, 249 is
    // followed by 0.
    ASSERT_TRUE(book.TakeAutomatic(Settings(n % 250), "Connected"));
  }
  // The limit counts each kind by itself: of 205 automatic snapshots the first five go, and the
  // user's one comes on top.
  EXPECT_EQ(book.newestFirst().size(), SnapshotBook::kLimit + 1);
  // It is stamped 14:05, later than the automatic ones at 00:01 to 03:25, and still stands last:
  // within a run the order is that of taking.
  EXPECT_EQ(book.newestFirst().back().label, "Snapshot 1") << "the user's stays";
  EXPECT_EQ(files.List(kFolder)->size(), SnapshotBook::kLimit + 1);
}

TEST_F(SnapshotBookTest, AFullBookOfTheUsersKeepsEveryNewAutomaticOneAndNamesWhatWent) {
  for (int n = 1; n <= static_cast<int>(SnapshotBook::kLimit); ++n) {
    now = {2026, 12, 25, n / 60, n % 60, 0};
    ASSERT_TRUE(book.Take(Settings(n)));
  }
  Tick();
  ASSERT_TRUE(book.TakeAutomatic(Settings(0), "Before connect"));
  Tick();
  ASSERT_TRUE(book.TakeAutomatic(Settings(1), "Connected"));
  EXPECT_EQ(book.newestFirst()[0].label, "Connected");
  EXPECT_EQ(book.newestFirst()[1].label, "Before connect");
  EXPECT_EQ(book.newestFirst().back().label, "Snapshot 1") << "nor do they push out the user's";
  EXPECT_TRUE(book.removedUserSnapshots().empty());

  Tick();
  ASSERT_TRUE(book.Take(Settings(2)));
  EXPECT_EQ(book.newestFirst().front().label, "Snapshot 201");
  EXPECT_EQ(book.removedUserSnapshots(), std::vector<std::string>{"Snapshot 1"});
  // The user's snapshots are back at their limit after the 201st pushed out the first; the two
  // automatic ones are counted apart.
  EXPECT_EQ(book.newestFirst().size(), SnapshotBook::kLimit + 2);
  EXPECT_EQ(files.List(kFolder)->size(), SnapshotBook::kLimit + 2);

  // The next run reads both kinds to their limits.
  SnapshotBook again(files, kFolder, [this] { return now; });
  again.Load();
  EXPECT_EQ(again.newestFirst().size(), SnapshotBook::kLimit + 2);
}

// A folder filled beyond the limit is read to it: the newest 200.
TEST_F(SnapshotBookTest, LoadKeepsTheNewestUpToTheLimit) {
  for (int n = 1; n <= static_cast<int>(SnapshotBook::kLimit) + 1; ++n) {
    now = {2026, 12, 25, n / 60, n % 60, 0};
    // Writes the files past the book, which would have trimmed them, using the name form it reads:
    // stamp, space, label and ".txt".
    files.files[std::string(kFolder) + "/" + FileStamp(now) + " Snapshot " + std::to_string(n) +
                ".txt"] = FormatPresetFile({EncodeSettingsImage(Settings(n))});
  }
  book.Load();
  EXPECT_EQ(book.newestFirst().size(), SnapshotBook::kLimit);
  EXPECT_EQ(book.newestFirst().back().label, "Snapshot 2");
}

// The oldest snapshot's file cannot go: the new one's save says why, and
// the list still keeps the limit.
TEST_F(SnapshotBookTest, AFileThatCannotBeRemovedWhileTrimmingIsSaid) {
  for (int n = 1; n <= static_cast<int>(SnapshotBook::kLimit); ++n) {
    now = {2026, 12, 25, n / 60, n % 60, 0};
    ASSERT_TRUE(book.Take(Settings(n)));
  }
  // Only the oldest file is locked, so the new snapshot's own file can be written and the failure
  // comes from the trimming alone.
  files.unwritable.insert(std::string(kFolder) + "/" + book.newestFirst().back().file);
  Tick();
  const Result<> taken = book.Take(Settings(0));
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.failure().reason, "Permission denied");
  // The oldest entry leaves the list even though its file stays in the folder.
  EXPECT_EQ(book.newestFirst().size(), SnapshotBook::kLimit);
}

TEST_F(SnapshotBookTest, WithoutItsFolderASnapshotIsStillTakenAndTheFailureSaid) {
  files.unwritable.insert(kFolder);
  const Result<> taken = book.Take(Settings(1));
  ASSERT_FALSE(taken);
  EXPECT_FALSE(taken.failure().reason.empty());
  // The list in memory does not depend on the disk: a failed result here means not saved, not that
  // nothing was taken.
  EXPECT_EQ(book.newestFirst().size(), 1u);
}

TEST_F(SnapshotBookTest, LoadPassesOverFilesThatHoldNoSinglePreset) {
  // The first file has a proper name but unusable content, and the second a valid preset but no
  // stamp in its name; each is passed over for that one reason.
  files.files[std::string(kFolder) + "/2026-12-25_14-05-00 Broken.txt"] = "A5A5";
  files.files[std::string(kFolder) + "/readme.txt"] = FormatPresetFile({EncodeSettingsImage({})});
  files.files[std::string(kFolder) + "/2026-12-25_14-06-00 Good.txt"] =
      FormatPresetFile({EncodeSettingsImage(Settings(7))});
  book.Load();
  ASSERT_EQ(book.newestFirst().size(), 1u);
  EXPECT_EQ(book.newestFirst()[0].label, "Good");
}

// Every byte of the payload at its maximum: what is restored and sent is
// only what the processor takes.
TEST_F(SnapshotBookTest, AFileBeyondEveryRangeIsReadLimited) {
  std::string image = EncodeSettingsImage({});
  // The image is hexadecimal text with two characters to a byte, hence the doubled offset and
  // length. What lies outside the payload stays as encoded.
  image.replace(2 * kImagePayloadOffset, 2 * kImagePayloadBytes, 2 * kImagePayloadBytes, 'F');
  files.files[std::string(kFolder) + "/2026-12-25_14-06-00 Snapshot 1.txt"] =
      FormatPresetFile({image});
  book.Load();
  ASSERT_EQ(book.newestFirst().size(), 1u);
  const DspSettings& s = book.newestFirst()[0].settings;
  for (int c = 0; c < kChannelCount; ++c) {
    EXPECT_EQ(s.mute[c], 1);
    EXPECT_EQ(s.polarity[c], 1);
    // Inputs and outputs have different longest delays, so the limit depends on the channel.
    EXPECT_EQ(s.delaySteps[c], IsOutputChannel(c) ? kMaxOutputDelaySteps : kMaxInputDelaySteps);
    EXPECT_EQ(s.gainIndex[c], kLastChannelGain);
    EXPECT_EQ(s.lpfType[c], kLastCrossoverType);
  }
  for (int o = 0; o < kOutputCount; ++o) {
    EXPECT_EQ(s.mixSource[o], kRoutedFromBoth);
    EXPECT_EQ(s.limiterThreshold[o], kLimiterThresholdCount - 1);
    EXPECT_EQ(s.limiterAttack[o], kLimiterAttackCount - 1);
    EXPECT_EQ(s.limiterRelease[o], static_cast<int>(LimiterReleaseNames.size()) - 1);
    EXPECT_EQ(s.limiterRatio[o], static_cast<int>(LimiterRatioNames.size()) - 1);
  }
  EXPECT_EQ(s.bandQIndex[47], kLastQ);
  EXPECT_EQ(s.bandShelfGainIndex[0], kLastEqGain);
}

TEST_F(SnapshotBookTest, ANumberAtTheTopOfTheRangeLeavesTheNextFree) {
  // The first number is the largest a 32-bit int holds, and one more would overflow. It is left
  // out of the count, so the next snapshot follows number 1.
  for (const char* name :
       {"2026-12-25_14-06-00 Snapshot 2147483647.txt", "2026-12-25_14-06-01 Snapshot 1.txt"}) {
    files.files[std::string(kFolder) + "/" + name] = FormatPresetFile({EncodeSettingsImage({})});
  }
  book.Load();
  ASSERT_TRUE(book.Take(Settings(3)));
  EXPECT_EQ(book.newestFirst().front().label, "Snapshot 2");
}

// A file system takes names of 255 bytes: a long label is shortened in the
// file's name, never inside a character, and kept whole in the list.
TEST_F(SnapshotBookTest, ALongLabelIsShortenedInItsFileName) {
  // The plain name gives a label of 12 + 236 + 4 = 252 bytes, which fits by itself, but the stamp,
  // space and extension add 24 and make 276. Each accented letter is two bytes in UTF-8, so the
  // other two names are longer still.
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";
  // The accents fall on either side of any byte the name is cut at.
  for (const std::string& name : {std::string(236, 'n'), accents, "x" + accents}) {
    SCOPED_TRACE(name.substr(0, 3));
    Tick();
    // The lengths 236, 400 and 401 give gains 36, 0 and 1, so no snapshot is skipped as equal to
    // the one before.
    ASSERT_TRUE(book.TakeAutomatic(Settings(static_cast<int>(name.size()) % 200),
                                   "Before load " + name + ".txt"));
    const Snapshot& taken = book.newestFirst().front();
    EXPECT_EQ(taken.label, "Before load " + name + ".txt");
    EXPECT_LE(taken.file.size(), 160u);
    EXPECT_TRUE(taken.file.ends_with(".txt"));
    ASSERT_TRUE(files.files.contains(std::string(kFolder) + "/" + taken.file));
    for (std::size_t i = 0; i < taken.file.size(); ++i) {
      const bool lead = taken.file[i] == '\xC3', trail = taken.file[i] == '\xA9';
      // At the last byte, i + 1 equals the size, where a string yields a null character, so a lone
      // lead byte at the end is caught too. The stamp in front keeps i - 1 in range below.
      EXPECT_TRUE(!lead || taken.file[i + 1] == '\xA9') << "cut inside a character";
      EXPECT_TRUE(!trail || taken.file[i - 1] == '\xC3') << "cut inside a character";
    }
  }
}

}  // namespace
}  // namespace korvel
