#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "link/message_catalogue.h"
#include "sim/engine_fixture.h"
#include "sim/factory_presets.h"
#include "sim/state_file.h"
#include "sim/state_store.h"

namespace korvel::sim {
namespace {

namespace fs = std::filesystem;

ProcessorEngine Used() {
  ProcessorEngine engine;
  InstallFactoryPresets(engine);
  engine.settings().delaySteps[0] = 8191;
  Bytes payload = engine.preset(9).payload;
  payload[530] = 0xBE;  // a reserved byte
  engine.SetPresetImage(9, payload, MakePresetName("\xE9t\xE9 / 20 chars long!"));
  engine.SetActivePreset(9);
  return engine;
}

void ExpectSameMemory(const ProcessorEngine& a, const ProcessorEngine& b) {
  EXPECT_EQ(a.settings(), b.settings());
  EXPECT_EQ(a.activePreset(), b.activePreset());
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    EXPECT_EQ(a.preset(slot).name, b.preset(slot).name) << slot;
    EXPECT_EQ(a.preset(slot).payload, b.preset(slot).payload) << slot;
  }
}

TEST(StateText, RestoresEverythingItHolds) {
  const ProcessorEngine saved = Used();
  ProcessorEngine restored;
  EXPECT_EQ(RestoreState(FormatState(saved), restored), std::nullopt);
  ExpectSameMemory(restored, saved);
}

TEST(StateText, ADamagedTextIsRefusedAndChangesNothing) {
  const std::string good = FormatState(Used());
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string damaged[] = {
      "",
      good.substr(0, good.size() / 2),
      replaced("state 1", "state 2"),
      replaced("active 9", "active 21"),
      replaced("current A5", "current G5"),
      replaced("preset 7 ", "preset 8 "),
      replaced("preset 20 ", "preset 20 00"),
      good + "preset 21\n",
  };
  for (const auto& text : damaged) {
    ProcessorEngine engine;
    EXPECT_NE(RestoreState(text, engine), std::nullopt) << text.substr(0, 60);
    ExpectSameMemory(engine, ProcessorEngine{});
  }
}

class StateFile : public ::testing::Test {
 protected:
  fs::path dir =
      fs::temp_directory_path() /
      ("korvel-sim-state-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string path = (dir / "state").string();
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(StateFile, ANewStateStartsWithTheFactoryPresetsAndIsSaved) {
  ProcessorEngine engine;
  std::string report;
  ASSERT_TRUE(LoadState(path, engine, report)) << report;
  EXPECT_EQ(PresetNameText(engine.preset(1).name), "Flat");
  ProcessorEngine again;
  ASSERT_TRUE(LoadState(path, again, report)) << report;
  ExpectSameMemory(again, engine);
}

TEST_F(StateFile, ASavedStateIsLoadedBackAndLeavesNoTemporaryFile) {
  const ProcessorEngine saved = Used();
  std::string error;
  ASSERT_TRUE(SaveState(path, saved, error)) << error;
  ProcessorEngine loaded;
  std::string report;
  ASSERT_TRUE(LoadState(path, loaded, report)) << report;
  ExpectSameMemory(loaded, saved);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(StateFile, ADamagedFileIsReportedKeptAsideAndReplacedByTheDefaults) {
  std::ofstream(path) << "korvel-sim state 1\nactive 3\n";
  ProcessorEngine engine;
  std::string report;
  ASSERT_TRUE(LoadState(path, engine, report));
  EXPECT_NE(report.find("damaged"), std::string::npos) << report;
  EXPECT_EQ(PresetNameText(engine.preset(2).name), "Bass boost");
  std::stringstream kept;
  kept << std::ifstream(path + ".damaged").rdbuf();
  EXPECT_EQ(kept.str(), "korvel-sim state 1\nactive 3\n");
  ProcessorEngine again;
  ASSERT_TRUE(LoadState(path, again, report));
  EXPECT_EQ(report.find("damaged"), std::string::npos) << "the replacement is a good state";
}

TEST_F(StateFile, EachDamagedFileIsKeptAndNoneOverwritten) {
  const std::string damaged[] = {"first damage\n", "second damage\n", "third damage\n"};
  for (const std::string& text : damaged) {
    std::ofstream(path) << text;
    ProcessorEngine engine;
    std::string report;
    ASSERT_TRUE(LoadState(path, engine, report)) << report;
  }
  const auto kept = [&](const std::string& name) {
    std::stringstream text;
    text << std::ifstream(name).rdbuf();
    return text.str();
  };
  EXPECT_EQ(kept(path + ".damaged"), damaged[0]);
  EXPECT_EQ(kept(path + ".damaged.1"), damaged[1]);
  EXPECT_EQ(kept(path + ".damaged.2"), damaged[2]);
}

// Only a regular file is ever replaced or renamed; a FIFO would also block
// the start before the port is printed.
TEST_F(StateFile, AnythingButARegularFileIsRefusedAndLeftAlone) {
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::vector<fs::path> refused = {dir / "folder", dir / "fifo"};
  if (::mknod((dir / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    refused.push_back(dir / "null");  // a device node, where root may make one
  }
  for (const fs::path& given : refused) {
    const auto type = fs::symlink_status(given).type();
    ProcessorEngine engine;
    std::string report;
    EXPECT_FALSE(LoadState(given.string(), engine, report)) << given;
    EXPECT_NE(report.find("not a regular file"), std::string::npos) << report;
    EXPECT_EQ(fs::symlink_status(given).type(), type) << given;
    EXPECT_FALSE(fs::exists(given.string() + ".damaged")) << given;
  }
}

TEST_F(StateFile, ASymbolicLinkIsWrittenThroughToItsTarget) {
  fs::create_directory(dir / "real");
  fs::create_symlink("real/state", dir / "relative");
  fs::create_symlink(dir / "relative", dir / "chained");
  std::string error;
  const auto resolved = ResolveStatePath((dir / "chained").string(), error);
  ASSERT_TRUE(resolved) << error;
  EXPECT_EQ(*resolved, (dir / "real" / "state").string()) << "a dangling link names its target";
  ProcessorEngine engine;
  std::string report;
  ASSERT_TRUE(LoadState(*resolved, engine, report)) << report;
  EXPECT_TRUE(fs::is_symlink(dir / "chained"));
  EXPECT_TRUE(fs::is_regular_file(dir / "real" / "state"));

  fs::create_symlink("loop", dir / "loop");
  EXPECT_FALSE(ResolveStatePath((dir / "loop").string(), error));
  EXPECT_NE(error.find("loop"), std::string::npos) << error;
}

TEST_F(StateFile, ASaveNeverFollowsALinkPlantedAsItsTemporaryFile) {
  const fs::path victim = dir / "victim";
  std::ofstream(victim) << "precious\n";
  fs::create_symlink(victim, path + ".tmp");
  std::string error;
  ASSERT_TRUE(SaveState(path, ProcessorEngine{}, error)) << error;
  std::stringstream text;
  text << std::ifstream(victim).rdbuf();
  EXPECT_EQ(text.str(), "precious\n");
}

TEST_F(StateFile, ASaveIntoAMissingFolderFailsWithAReason) {
  std::string error;
  EXPECT_FALSE(SaveState((dir / "no" / "state").string(), ProcessorEngine{}, error));
  EXPECT_FALSE(error.empty());
}

TEST(FactoryPresets, AreNamedAndSoundDifferent) {
  ProcessorEngine engine({.fast = true});
  InstallFactoryPresets(engine);
  EXPECT_EQ(engine.activePreset(), 1);
  EXPECT_EQ(engine.settings(), DspSettings{});
  const char* names[] = {"Flat", "Bass boost", "Vocal", "Sub + Sat 80 Hz"};
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(PresetNameText(engine.preset(slot).name), names[slot - 1]);
    for (int other = 1; other < slot; ++other) {
      EXPECT_NE(engine.PresetSettings(slot), engine.PresetSettings(other)) << slot << other;
    }
  }
  // Bass boost: a low shelf of about +6 dB around 100 Hz on both inputs.
  engine.Receive(RecallPresetRequest(2), microseconds(0));
  const int band = BandIndexOf(0, 0);
  EXPECT_EQ(engine.settings().bandType[band], 1);
  EXPECT_EQ(engine.settings().bandShelfGainIndex[band], 150);  // -24 + 0.2 * 150 = +6 dB
  EXPECT_EQ(engine.settings().bandFreqIndex[band], 56);        // 99.2 Hz
}

}  // namespace
}  // namespace korvel::sim
