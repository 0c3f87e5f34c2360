// The program's preset files and korvelctl's read each other.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "files/qt_file_store.h"
#include "preset_exchanges/preset_exchanges.h"
#include "settings_json/settings_json.h"
#include "support/processor_rig.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// Runs the real korvelctl on files in a scratch directory while the program's side works with a
// simulated processor. Each test has its own fixture, so the directory is made before it and
// removed with all its files after it.
class KorvelctlInterop : public ProcessorRig {
 protected:
  // The process id keeps test processes running at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("interop-" + std::to_string(getpid()));
  QtFileStore files;
  // Built with files, which is declared above it and is therefore constructed earlier and
  // destroyed later.
  PresetExchanges presets{settings, link, clock, ui, files};

  KorvelctlInterop() { fs::create_directories(dir); }
  ~KorvelctlInterop() override { fs::remove_all(dir); }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // korvelctl's standard output; the test fails on a non-zero exit.
  std::string Korvelctl(const std::string& args) {
    const std::string out = Path("out");
    // std::system returns a wait status, not the exit code, so it has to be taken apart with the
    // macros below.
    const int status = std::system((std::string(KORVELCTL) + " " + args + " >" + out).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args;
    std::ifstream file(out, std::ios::binary);
    // Stream buffer iterators keep white space and line ends, which >> would drop; encoded files
    // need them unchanged.
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // The records of a preset file as korvelctl reads them.
  std::vector<DspSettings> ShownByKorvelctl(const std::string& path) {
    nlohmann::json shown = nlohmann::json::parse(Korvelctl("show --json '" + path + "'"));
    // One record may come as a bare object. It is wrapped in an array so that single and group
    // files share the loop below.
    if (!shown.is_array()) shown = nlohmann::json::array({shown});
    std::vector<DspSettings> records;
    for (const auto& object : shown) records.push_back(SettingsFromJson(object));
    return records;
  }

  // A different k gives different settings, so a record that lands in the wrong slot or file is
  // noticed.
  static DspSettings Edited(int k) {
    DspSettings s;
    s.gainIndex[1] = 10 + k;
    s.SetDelay(4, 8191);
    s.bandShelfGainIndex[9] = 170;
    s.limiterRatio[2] = 5;
    return s;
  }
};

TEST_F(KorvelctlInterop, KorvelctlReadsEveryFileTheProgramWrites) {
  settings = Edited(0);
  ui.saveFileName = Path("offline");
  presets.OnSingleStoreButton();
  EXPECT_EQ(ShownByKorvelctl(Path("offline")), std::vector<DspSettings>{Edited(0)});

  for (int n = 1; n <= 20; ++n) engine.SetPreset(n, Edited(n), "");
  engine.settings() = Edited(21);
  ASSERT_TRUE(ConnectToProcessor());
  ui.saveFileName = Path("current");
  presets.OnSingleStoreButton();
  // With a processor connected the file is written only once its image has arrived, so the clock
  // must run first. Without one, as above, it is there when the button call returns.
  ASSERT_TRUE(clock.AdvanceUntil([&] { return fs::exists(Path("current")); }, 2s));
  EXPECT_EQ(ShownByKorvelctl(Path("current")), std::vector<DspSettings>{Edited(21)});

  ui.saveFileName = Path("group");
  clock.AdvanceBy(1s);
  presets.OnGroupSaveButton();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return fs::exists(Path("group")); }, 16s));
  const auto group = ShownByKorvelctl(Path("group"));
  ASSERT_EQ(group.size(), 20u);
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(group[n - 1], Edited(n)) << n;
}

TEST_F(KorvelctlInterop, TheProgramLoadsWhatKorvelctlEncodes) {
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // korvelctl opens it.
  std::ofstream(Path("settings.json")) << SettingsToJson(Edited(3)).dump();
  std::ofstream(Path("encoded"), std::ios::binary) << Korvelctl("encode " + Path("settings.json"));
  ui.openFileName = Path("encoded");
  presets.OnSingleLoadButton();
  EXPECT_EQ(settings, Edited(3));
  EXPECT_TRUE(ui.messages.empty());

  ASSERT_TRUE(ConnectToProcessor());
  clock.AdvanceBy(1s);
  // The same file again, now with a processor connected: the load must reach the engine as well as
  // the model.
  presets.OnSingleLoadButton();
  clock.AdvanceBy(100ms);
  EXPECT_EQ(engine.settings(), Edited(3));
}

}  // namespace
}  // namespace korvel
