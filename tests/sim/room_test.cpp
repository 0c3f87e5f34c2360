/*
 * Checks how a room's JSON text becomes delays and filter sections, and how damaged text or files
 * are refused. Good text is compared with sections built directly by the eq functions. Bad text
 * runs through one parameterised test that looks for a fragment of the reason, so the wording
 * around the fragment may change freely. The file tests write into a folder of their own, which
 * the fixture creates before the test and removes after it, and they also load the three-way room
 * that the measuring test uses.
 */
#include "sim/room.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "eq/band_filter.h"
#include "eq/crossover_filter.h"
#include "model/value_lists.h"

namespace korvel::sim {
namespace {

// Compares with == and no tolerance: the parser must arrive at exactly the doubles that a direct
// call with the same numbers gives.
bool SameSection(const BiquadSection& a, const BiquadSection& b) {
  return a.a0 == b.a0 && a.a1 == b.a1 && a.a2 == b.a2 && a.b0 == b.b0 && a.b1 == b.b1 &&
         a.b2 == b.b2;
}

TEST(ParseRoom, ReadsEachOutputsDelayAndFilters) {
  const auto room =
      ParseRoom(R"({"Out 1": {"delayMs": 1.5, "filters": ["ON PK Fc 80 Hz Gain 6 dB Q 4",
                                   "ON LP Fc 2000 Hz", "OFF PK Fc 90 Hz Gain 9 dB Q 1",
                                   "ON HS Fc 8000,5 Hz Gain -3 dB"]},
                                  "Out 3": {}})");
  ASSERT_TRUE(room) << room.failure().reason;
  const RoomOutput& out1 = room->outputs[0];
  EXPECT_TRUE(out1.heard);
  EXPECT_EQ(out1.delayMs, 1.5);
  ASSERT_EQ(out1.filters.size(), 3u);  // the filter that is off is left out
  // The expected sections spell out what a line leaves unsaid: LP without a Q is the 12 dB
  // Butterworth, and HS without a Q is built with 1. The comma in 8000,5 is read as a decimal
  // point.
  EXPECT_TRUE(SameSection(out1.filters[0], BandSection(kPeakingBand, 80, 6, 4)));
  EXPECT_TRUE(SameSection(out1.filters[1],
                          CrossoverFilterAt(CrossoverPass::LowPass, kButterworth12, 2000)[0]));
  EXPECT_TRUE(SameSection(out1.filters[2], BandSection(kHighShelfBand, 8000.5, -3, 1)));
  // An output missing from the text is silent, while one given as an empty object is heard,
  // without filters.
  EXPECT_FALSE(room->outputs[1].heard);
  EXPECT_TRUE(room->outputs[2].heard);
  EXPECT_TRUE(room->outputs[2].filters.empty());
  // Notes count the lines as written, from 1 and with the OFF line included, so the shelf is
  // "filters 4" although it is stored at index 2.
  ASSERT_EQ(room->notes.size(), 1u);
  EXPECT_NE(room->notes[0].find("filters 4"), std::string::npos) << room->notes[0];
}

// One damaged text and a fragment that the refusal must contain.
struct FaultCase {
  const char* name;
  std::string text;
  std::string said;  // in the reason
};

// GoogleTest finds this by its name and prints the case with it. That keeps long texts, such as
// the one with 40000 brackets, out of the test output.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class RoomFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RoomFaults, AreSaidWithTheKeyOrFilter) {
  const auto room = ParseRoom(GetParam().text);
  // The reason may be read only once the parse is known to have failed, so this has to stop the
  // test.
  ASSERT_FALSE(room);
  EXPECT_NE(room.failure().reason.find(GetParam().said), std::string::npos)
      << room.failure().reason;
}

// Wraps list items as the filters of Out 2, which is why the reasons expected for them name Out 2.
std::string Filters(const std::string& list) { return R"({"Out 2": {"filters": [)" + list + "]}}"; }

// The case names become test names, so they must be unique and made of letters, digits and
// underscores. The deeply nested text must be refused without exhausting the stack, and 1e999 is
// more than a double can hold.
INSTANTIATE_TEST_SUITE_P(
    Damaged, RoomFaults,
    ::testing::Values(
        FaultCase{"not_json", "{\"Out 1\": {\n  \"delayMs\" 1}}", "at line 2"},
        FaultCase{"empty", "", "parse error"},
        FaultCase{"number_beyond_a_double", R"({"Out 1": {"delayMs": 1e999}})", "1e999"},
        FaultCase{"not_an_object", "[1, 2]", "a room is an object"},
        FaultCase{"deeply_nested", std::string(20000, '[') + std::string(20000, ']'),
                  "a room is an object"},
        FaultCase{"unknown_output", R"({"Out 5": {}})", "Out 5: no such output"},
        FaultCase{"control_bytes_in_a_name", "{\"Out\\u001b1\": {}}", "Out\\x1b1: no such output"},
        FaultCase{"output_not_an_object", R"({"Out 1": 3})", "Out 1: not an object"},
        FaultCase{"negative_delay", R"({"Out 1": {"delayMs": -1}})",
                  "Out 1: delayMs: not a number"},
        FaultCase{"huge_delay", R"({"Out 1": {"delayMs": 1e300}})", "Out 1: delayMs: not a number"},
        FaultCase{"delay_as_text", R"({"Out 1": {"delayMs": "1"}})",
                  "Out 1: delayMs: not a number"},
        FaultCase{"unknown_key", R"({"Out 1": {"delay": 1}})", "Out 1: delay: unknown key"},
        FaultCase{"filters_not_a_list", R"({"Out 1": {"filters": "ON LP Fc 90 Hz"}})",
                  "Out 1: filters: not a list"},
        FaultCase{"filter_not_text", Filters("3"), "Out 2: filters 1: not a filter line"},
        FaultCase{"not_a_filter_line", Filters(R"("ON HP Fc 20 Hz", "hello")"),
                  "filters 2 (\"hello\"): not a filter line"},
        FaultCase{"filter_without_its_frequency", Filters(R"("ON LP")"),
                  "filters 1 (\"ON LP\"): LP without frequency"},
        FaultCase{"peak_without_q", Filters(R"("ON LP Fc 90 Hz", "ON PK Fc 80 Hz Gain 6 dB")"),
                  "filters 2 (\"ON PK Fc 80 Hz Gain 6 dB\"): PK without Q"},
        FaultCase{"no_such_filter", Filters(R"("ON LPQ Fc 80 Hz Q 2")"),
                  "LPQ is no filter a room can run"},
        FaultCase{"frequency_beyond_the_rate", Filters(R"("ON HP Fc 80000 Hz")"),
                  "frequency 80000 is outside 1 .. 40000"},
        FaultCase{"zero_q", Filters(R"("ON PK Fc 80 Hz Gain 6 dB Q 0")"), "Q 0 is outside"},
        FaultCase{"huge_gain", Filters(R"("ON LS Fc 80 Hz Gain 1e999 dB")"),
                  "gain 1e999 is outside"},
        FaultCase{"too_many_filters", Filters([] {
                    std::string list = R"("ON HP Fc 20 Hz")";
                    // One filter above and 16 here make 17, the first count past the limit.
                    for (int i = 0; i < 16; ++i) list += R"(, "ON HP Fc 20 Hz")";
                    return list;
                  }()),
                  "Out 2: filters: more than 16 filters"}),
    [](const auto& info) { return std::string(info.param.name); });

class RoomFile : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    // Binary mode writes the bytes as given, and the unnamed stream is closed before the path is
    // handed out.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The test's name is part of the folder's, so the tests of this fixture do not share files.
  std::filesystem::path dir_ = [] {
    auto d = std::filesystem::temp_directory_path() /
             ("korvel-room-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(d);
    return d;
  }();
  ~RoomFile() override { std::filesystem::remove_all(dir_); }
};

TEST_F(RoomFile, FaultsNameTheFile) {
  // The huge file is valid JSON followed by blanks, so only its size is at fault: 13 characters of
  // text plus the full limit. /dev/zero has no end, so it must be refused for its type and not by
  // reading it through.
  const struct {
    std::string path;
    std::string said;
  } cases[] = {
      {(dir_ / "missing.json").string(), "missing.json: No such file"},
      {dir_.string(), "not a regular file"},
      {"/dev/zero", "/dev/zero: not a regular file"},
      {Write("huge.json", "{\"Out 1\": {}}" + std::string(kRoomFileMaxBytes, ' ')).string(),
       "huge.json: larger than 64 kB"},
      {Write("bad.json", R"({"Out 9": {}})").string(), "bad.json: Out 9: no such output"},
  };
  for (const auto& c : cases) {
    const auto room = LoadRoom(c.path);
    ASSERT_FALSE(room) << c.path;
    EXPECT_NE(room.failure().reason.find(c.said), std::string::npos) << room.failure().reason;
  }
}

// Guards the shape of the room file that other tests rely on: three heard outputs with filters,
// the fourth silent, and nothing to note.
TEST_F(RoomFile, TheThreeWayRoomHasAWooferAMidAndATweeter) {
  const auto room = LoadRoom(KORVEL_ROOMS "/three-way.json");
  ASSERT_TRUE(room) << room.failure().reason;
  for (int o = 0; o < 3; ++o) {
    EXPECT_TRUE(room->outputs[o].heard) << o;
    EXPECT_FALSE(room->outputs[o].filters.empty()) << o;
  }
  EXPECT_FALSE(room->outputs[3].heard);
  // The woofer is the farthest, the tweeter the nearest.
  EXPECT_GT(room->outputs[0].delayMs, room->outputs[1].delayMs);
  EXPECT_GT(room->outputs[1].delayMs, room->outputs[2].delayMs);
  EXPECT_TRUE(room->notes.empty());
}

}  // namespace
}  // namespace korvel::sim
