/*
 * Fills a history folder by hand, runs the history command on it and checks the list it prints as
 * text and as JSON, as well as its answer when there is nothing to list or the folder cannot be
 * read. Keep writes presets where History makes the program look, so the path in folder and the
 * XDG_DATA_HOME given to the command have to agree.
 */
#include <nlohmann/json.hpp>

#include "korvelctl_runner.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {
namespace {

struct KorvelctlHistory : Korvelctl {
  std::filesystem::path folder = dir / "data/korvel-controller/history";

  // Also creates the folder, so a test that writes other files into it must call this first.
  void Keep(const std::string& name, const DspSettings& settings) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        << FormatPresetFile({EncodeSettingsImage(settings)});
  }
  // The options are joined straight onto the command word, so they must begin with a blank, as in
  // " --json".
  Outcome History(const std::string& options = "") {
    return RunShell("XDG_DATA_HOME=" + (dir / "data").string() + " " + KORVELCTL + " history" +
                    options);
  }
};

TEST_F(KorvelctlHistory, ListsNewestFirstWithWhatChangedFromTheOneBefore) {
  DspSettings first;
  Keep("2026-12-24_09-00-00.txt", first);
  DspSettings second = first;
  second.mute[2] = 1;
  Keep("2026-12-25_14-02-11.txt", second);
  // By its name this is the newest entry. It is damaged, yet it is listed with its trouble and the
  // command still ends with 0; notes.txt is left out.
  std::ofstream(folder / "2026-12-25_15-00-00.txt") << "A5A5";
  std::ofstream(folder / "notes.txt") << "not one of them";

  const Outcome text = History();
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(text.out,
            "2026-12-25_15-00-00.txt\n"
            "  cannot be read: File damaged.\n"
            "2026-12-25_14-02-11.txt\n"
            "  Out 1: not muted → muted\n"
            "2026-12-24_09-00-00.txt\n"
            "  the oldest kept\n");

  const Outcome json = History(" --json");
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto entries = nlohmann::json::parse(json.out);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1]["file"], "2026-12-25_14-02-11.txt");
  EXPECT_EQ(entries[1]["changes"][0]["field"], "mute");
  EXPECT_EQ(entries[1]["changes"][0]["to"], 1);
  EXPECT_TRUE(entries[2]["changes"].is_null());
}

TEST_F(KorvelctlHistory, SaysSoWhenNothingIsKept) {
  const Outcome none = History();
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_NE(none.out.find("No settings kept yet"), std::string::npos) << none.out;
}

TEST_F(KorvelctlHistory, AHistoryThatCannotBeReadIsAnError) {
  std::filesystem::create_directories(folder.parent_path());
  std::ofstream(folder) << "a file where the folder goes";
  const Outcome file = History();
  EXPECT_EQ(file.exitCode, 1);
  EXPECT_NE(file.err.find(folder.string()), std::string::npos) << file.err;
  EXPECT_NE(file.err.find("not a folder"), std::string::npos) << file.err;
  EXPECT_EQ(file.out, "");

  std::filesystem::remove(folder);
  // A link that points to itself cannot be resolved, so the lookup fails with an error other than
  // "not found" and must not pass for an empty history.
  std::filesystem::create_directory_symlink(folder, folder);
  const Outcome loop = History();
  EXPECT_EQ(loop.exitCode, 1);
  EXPECT_NE(loop.err.find("Too many levels of symbolic links"), std::string::npos) << loop.err;
}

}  // namespace
}  // namespace korvel
