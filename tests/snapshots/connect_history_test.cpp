/*
 * Keeps settings images through a ConnectHistory over an in-memory file store and looks at the
 * names and contents that result. Time comes from a LocalTime the tests assign, so each file name
 * is known beforehand. Keep compares an image with the newest one kept, writes it under a time
 * stamp and trims the oldest beyond the limit, while Files lists the names newest first.
 */
#include "snapshots/connect_history.h"

#include <gtest/gtest.h>

#include "model/settings_image.h"
#include "presets/preset_file.h"
#include "support/memory_file_store.h"

namespace korvel {
namespace {

constexpr char kFolder[] = "/data/korvel-controller/history";

struct ConnectHistoryTest : ::testing::Test {
  MemoryFileStore files;
  LocalTime now{2026, 12, 25, 14, 2, 11};
  // The clock function reads the member at each call, so assigning now decides the stamp of the
  // next file. The store and the time are declared first because members are built in that order.
  ConnectHistory history{files, kFolder, [this] { return now; }};

  static std::string Image(int gain) {
    DspSettings settings;
    settings.gainIndex[0] = gain;
    return EncodeSettingsImage(settings);
  }
  std::vector<std::string> Names() { return *history.Files(); }
};

TEST_F(ConnectHistoryTest, KeepsEachNewImageAsASinglePresetFileNamedToSort) {
  ASSERT_TRUE(history.Keep(Image(1)));
  now = {2026, 12, 25, 14, 2, 11};  // the same second, other settings
  ASSERT_TRUE(history.Keep(Image(2)));
  now = {2027, 1, 3, 9, 0, 5};
  ASSERT_TRUE(history.Keep(Image(3)));
  // Newest first is descending name order: "_" sorts after ".", so the "_2" file of the same
  // second comes before the one without a suffix.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"2027-01-03_09-00-05.txt", "2026-12-25_14-02-11_2.txt",
                                      "2026-12-25_14-02-11.txt"}));
  EXPECT_EQ(files.files[std::string(kFolder) + "/2026-12-25_14-02-11.txt"],
            FormatPresetFile({Image(1)}));
}

TEST_F(ConnectHistoryTest, AnImageEqualToTheNewestIsNotKeptAgain) {
  ASSERT_TRUE(history.Keep(Image(1)));
  now.minute = 30;
  // Skipping a duplicate counts as success; only the number of files shows that nothing was
  // written.
  ASSERT_TRUE(history.Keep(Image(1)));
  EXPECT_EQ(Names().size(), 1u);
  ASSERT_TRUE(history.Keep(Image(2)));
  now.minute = 40;
  ASSERT_TRUE(history.Keep(Image(1)));  // equal to an older one only
  EXPECT_EQ(Names().size(), 3u);
}

TEST_F(ConnectHistoryTest, TheOldestGoBeyondTheLimitAndOtherFilesStay) {
  files.files[std::string(kFolder) + "/notes.txt"] = "mine";
  for (std::size_t n = 0; n < ConnectHistory::kLimit + 3; ++n) {
    const int minutes = static_cast<int>(n);  // one connect a minute
    // Turns a count of minutes into a valid date and time: n = 1500 gives day 1 + 1, hour 25 % 24
    // = 1 and minute 0.
    now = {2026, 1, 1 + minutes / 1440, minutes / 60 % 24, minutes % 60, 0};
    // Neighbouring images must differ, or they would be skipped as duplicates; the remainder
    // ensures that even where 199 is followed by 0.
    ASSERT_TRUE(history.Keep(Image(static_cast<int>(n % 200))));
  }
  const std::vector<std::string> names = Names();
  // Exactly the limit remains although notes.txt lies in the same folder, so other files are
  // neither counted nor removed.
  EXPECT_EQ(names.size(), ConnectHistory::kLimit);
  EXPECT_FALSE(files.files.contains(std::string(kFolder) + "/2026-01-01_00-00-00.txt"));
  EXPECT_TRUE(files.files.contains(std::string(kFolder) + "/notes.txt"));
}

TEST_F(ConnectHistoryTest, AnUnwritableFolderIsAFailureInWords) {
  files.unwritable.insert(kFolder);
  const Result<> kept = history.Keep(Image(1));
  ASSERT_FALSE(kept);
  EXPECT_FALSE(kept.failure().reason.empty());
}

TEST(ConnectHistoryNames, OnlyStampedTextFiles) {
  for (const auto& [name, taken] :
       std::vector<std::pair<std::string, bool>>{{"2026-12-25_14-02-11.txt", true},
                                                 {"2026-12-25_14-02-11_3.txt", true},
                                                 {"2026-12-25_14-02-11_.txt", false},
                                                 {"2026-12-25 14-02-11.txt", false},
                                                 {"2026-12-25_14-02-11.bak", false},
                                                 {"x026-12-25_14-02-11.txt", false},
                                                 {"notes.txt", false},
                                                 // Only moments a clock can show.
                                                 {"2099-13-45_99-99-99.txt", false},
                                                 {"2026-00-10_10-00-00.txt", false},
                                                 {"2026-04-31_10-00-00.txt", false},
                                                 {"2027-02-29_10-00-00.txt", false},
                                                 {"2028-02-29_23-59-60.txt", true},
                                                 {"2026-12-25_24-00-00.txt", false},
                                                 {"2026-12-25_10-60-00.txt", false}}) {
    // The suffix needs digits after its underscore, 29 February needs a leap year, and second 60
    // is accepted as a leap second.
    EXPECT_EQ(IsConnectHistoryName(name), taken) << name;
  }
}

}  // namespace
}  // namespace korvel
