/*
 * Checks that the simulated processor's memory survives being written as text and read back. The
 * first tests stay in memory, handing FormatState's text to RestoreState and comparing engines.
 * The StateFile tests go through LoadState, SaveState and ResolveStatePath on a real disk. A
 * damaged text makes RestoreState fail and leaves the engine as it was, whereas a damaged file
 * lets LoadState succeed with the defaults and a report. The last test covers the factory presets
 * that a new state starts with.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "protocol/message_catalogue.h"
#include "sim/engine_fixture.h"
#include "sim/factory_presets.h"
#include "sim/state_file.h"
#include "sim/state_store.h"

namespace korvel::sim {
namespace {

namespace fs = std::filesystem;

// An engine that differs from a fresh one in its settings, a preset's payload, a preset's name and
// the active slot, so a part lost on the way shows up. The name is exactly 20 bytes long and has
// two bytes outside ASCII, which the text form must carry unchanged.
ProcessorEngine Used() {
  ProcessorEngine engine;
  InstallFactoryPresets(engine);
  engine.settings().delaySteps[0] = 8191;
  Bytes payload = engine.preset(9).payload;
  payload[530] = 0xBE;  // a reserved byte
  engine.SetPresetImage(9, payload, MakePresetName("\xE9t\xE9 / 20 chars long!"));
  engine.SetActivePreset(20);  // the last of the range
  return engine;
}

// Compares decoded settings, so a changed reserved byte in the current payload would pass here;
// the test that needs those bytes compares CurrentPayload itself. EXPECT rather than ASSERT lets
// one run name all the slots that differ.
void ExpectSameMemory(const ProcessorEngine& a, const ProcessorEngine& b) {
  EXPECT_EQ(a.settings(), b.settings());
  EXPECT_EQ(a.activePreset(), b.activePreset());
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
    EXPECT_EQ(a.preset(slot).name, b.preset(slot).name) << slot;
    EXPECT_EQ(a.preset(slot).payload, b.preset(slot).payload) << slot;
  }
}

TEST(StateText, KeepsTheCurrentBytesAsTheyWereWritten) {
  ProcessorEngine written({.fast = true});
  Bytes payload = written.CurrentPayload();
  payload[3] = 0;       // In 1 has no routing byte: reserved, kept as it came
  payload[163] = 0;     // Out 1 unrouted
  payload[540] = 0xBE;  // reserved
  written.SetCurrentPayload(payload);
  ProcessorEngine restored({.fast = true});
  ASSERT_TRUE(RestoreState(FormatState(written), restored).ok());
  EXPECT_EQ(restored.CurrentPayload(), payload);
  EXPECT_EQ(restored.settings().mixSource[0], 0);
}

TEST(StateText, RestoresEverythingItHolds) {
  const ProcessorEngine saved = Used();
  ProcessorEngine restored;
  EXPECT_TRUE(RestoreState(FormatState(saved), restored).ok());
  ExpectSameMemory(restored, saved);
}

TEST(StateText, ADamagedTextIsRefusedAndChangesNothing) {
  const std::string good = FormatState(Used());
  // Changes the first match only. If the text no longer holds the wanted words, find gives npos
  // and replace throws, so a change of format can't turn a damaged case into an undamaged one
  // unnoticed.
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Among the cases, renaming preset 7 to 8 leaves one slot missing and another given twice, G is
  // no hex digit, and the 00 put in after "preset 20 " makes that line two digits too long. The
  // last case is a complete text with one slot too many.
  const std::string damaged[] = {
      "",
      good.substr(0, good.size() / 2),
      replaced("state 1", "state 2"),
      replaced("active 20", "active 21"),
      replaced("current A5", "current G5"),
      replaced("preset 7 ", "preset 8 "),
      replaced("preset 20 ", "preset 20 00"),
      good + "preset 21\n",
  };
  for (const auto& text : damaged) {
    ProcessorEngine engine;
    EXPECT_FALSE(RestoreState(text, engine).ok()) << text.substr(0, 60);
    // Compared with an untouched engine, so a restore that applied the lines before the damaged
    // one would fail here.
    ExpectSameMemory(engine, ProcessorEngine{});
  }
}

class StateFile : public ::testing::Test {
 protected:
  // The test's name in the path keeps the tests of this fixture out of each other's folders.
  // GoogleTest sets current_test_info before it constructs the fixture, so a member initializer
  // may use it.
  fs::path dir =
      fs::temp_directory_path() /
      ("korvel-sim-state-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string path = (dir / "state").string();
  void SetUp() override { fs::create_directories(dir); }
  // remove_all deletes symbolic links themselves and does not follow them, so the link tests clean
  // up without touching the targets by way of a link.
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(StateFile, ANewStateStartsWithTheFactoryPresetsAndIsSaved) {
  ProcessorEngine engine;
  const auto loaded = LoadState(path, engine);
  ASSERT_TRUE(loaded.ok()) << loaded.failure().reason;
  EXPECT_EQ(PresetNameText(engine.preset(1).name), "Flat");
  ProcessorEngine again;
  const auto loadedAgain = LoadState(path, again);
  ASSERT_TRUE(loadedAgain.ok()) << loadedAgain.failure().reason;
  ExpectSameMemory(again, engine);
}

TEST_F(StateFile, ASavedStateIsLoadedBackAndLeavesNoTemporaryFile) {
  const ProcessorEngine saved = Used();
  const auto written = SaveState(path, saved);
  ASSERT_TRUE(written.ok()) << written.failure().reason;
  ProcessorEngine loaded;
  const auto report = LoadState(path, loaded);
  ASSERT_TRUE(report.ok()) << report.failure().reason;
  ExpectSameMemory(loaded, saved);
  // The folder holds one entry, the state file; a temporary file left beside it would make two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(StateFile, ADamagedFileIsReportedKeptAsideAndReplacedByTheDefaults) {
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before LoadState reads it. The text has its header and active slot but no presets.
  std::ofstream(path) << "korvel-sim state 1\nactive 3\n";
  ProcessorEngine engine;
  const auto report = LoadState(path, engine);
  // Damage is not a failure of LoadState: the result is ok and its value carries the message.
  ASSERT_TRUE(report.ok());
  EXPECT_NE(report->find("damaged"), std::string::npos) << *report;
  EXPECT_EQ(PresetNameText(engine.preset(2).name), "Bass boost");
  std::stringstream kept;
  kept << std::ifstream(path + ".damaged").rdbuf();
  EXPECT_EQ(kept.str(), "korvel-sim state 1\nactive 3\n");
  ProcessorEngine again;
  const auto reportAgain = LoadState(path, again);
  ASSERT_TRUE(reportAgain.ok());
  EXPECT_EQ(reportAgain->find("damaged"), std::string::npos) << "the replacement is a good state";
}

TEST_F(StateFile, EachDamagedFileIsKeptAndNoneOverwritten) {
  const std::string damaged[] = {"first damage\n", "second damage\n", "third damage\n"};
  for (const std::string& text : damaged) {
    // From the second turn on, this overwrites the good defaults that the previous load put in
    // place of the damaged file.
    std::ofstream(path) << text;
    ProcessorEngine engine;
    const auto loaded = LoadState(path, engine);
    ASSERT_TRUE(loaded) << loaded.failure().reason;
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
    // symlink_status looks at the entry without opening it, so asking about the FIFO cannot block.
    const auto type = fs::symlink_status(given).type();
    ProcessorEngine engine;
    const auto loaded = LoadState(given.string(), engine);
    ASSERT_FALSE(loaded) << given;
    EXPECT_NE(loaded.failure().reason.find("not a regular file"), std::string::npos)
        << loaded.failure().reason;
    EXPECT_EQ(fs::symlink_status(given).type(), type) << given;
    EXPECT_FALSE(fs::exists(given.string() + ".damaged")) << given;
  }
}

TEST_F(StateFile, ASymbolicLinkIsWrittenThroughToItsTarget) {
  fs::create_directory(dir / "real");
  // A relative target counts from the link's own folder, not from the working directory. The path
  // goes from chained to relative to real/state, and that last file does not exist yet.
  fs::create_symlink("real/state", dir / "relative");
  fs::create_symlink(dir / "relative", dir / "chained");
  const auto resolved = ResolveStatePath((dir / "chained").string());
  ASSERT_TRUE(resolved) << resolved.failure().reason;
  EXPECT_EQ(*resolved, (dir / "real" / "state").string()) << "a dangling link names its target";
  ProcessorEngine engine;
  // LoadState gets the resolved path, so the new file is made at the target and both links stay
  // links.
  const auto loaded = LoadState(*resolved, engine);
  ASSERT_TRUE(loaded) << loaded.failure().reason;
  EXPECT_TRUE(fs::is_symlink(dir / "chained"));
  EXPECT_TRUE(fs::is_regular_file(dir / "real" / "state"));

  fs::create_symlink("loop", dir / "loop");
  const auto looped = ResolveStatePath((dir / "loop").string());
  ASSERT_FALSE(looped);
  EXPECT_NE(looped.failure().reason.find("loop"), std::string::npos) << looped.failure().reason;
}

TEST_F(StateFile, ASaveNeverFollowsALinkPlantedAsItsTemporaryFile) {
  const fs::path victim = dir / "victim";
  std::ofstream(victim) << "precious\n";
  // The link sits where the save puts its temporary file. Writing through it would replace the
  // victim's text, yet the save must still succeed with the link in its way.
  fs::create_symlink(victim, path + ".tmp");
  const auto saved = SaveState(path, ProcessorEngine{});
  ASSERT_TRUE(saved) << saved.failure().reason;
  std::stringstream text;
  text << std::ifstream(victim).rdbuf();
  EXPECT_EQ(text.str(), "precious\n");
}

// SaveState does not create the missing parent folder; it reports the failure in words.
TEST_F(StateFile, ASaveIntoAMissingFolderFailsWithAReason) {
  const auto saved = SaveState((dir / "no" / "state").string(), ProcessorEngine{});
  EXPECT_FALSE(saved.ok());
  EXPECT_FALSE(saved.failure().reason.empty());
}

TEST(FactoryPresets, AreNamedAndSoundDifferent) {
  ProcessorEngine engine({.fast = true});
  InstallFactoryPresets(engine);
  EXPECT_EQ(engine.activePreset(), 1);
  EXPECT_EQ(engine.settings(), DspSettings{});
  const char* names[] = {"Flat", "Bass boost", "Vocal", "Sub + Sat 80 Hz"};
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(PresetNameText(engine.preset(slot).name), names[slot - 1]);
    // Compares each slot with those before it, six pairs for the four presets.
    for (int other = 1; other < slot; ++other) {
      EXPECT_NE(engine.PresetSettings(slot), engine.PresetSettings(other)) << slot << other;
    }
  }
  // Bass boost: a low shelf of about +6 dB around 100 Hz on both inputs.
  engine.Receive(RecallPresetRequest(2), microseconds(0));
  // The recall has already changed the settings when Receive returns; no reply has to be taken
  // first.
  const int band = BandIndexOf(0, 0);
  EXPECT_EQ(engine.settings().bandType[band], 1);
  EXPECT_EQ(engine.settings().bandShelfGainIndex[band], 150);  // -24 + 0.2 * 150 = +6 dB
  EXPECT_EQ(engine.settings().bandFreqIndex[band], 56);        // 99.2 Hz
}

}  // namespace
}  // namespace korvel::sim
