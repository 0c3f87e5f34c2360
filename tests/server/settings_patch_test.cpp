#include "server/settings_patch.h"

#include <gtest/gtest.h>

#include "model/value_tables.h"

namespace korvel {
namespace {

using Json = nlohmann::json;

constexpr int kOut2 = 3;
constexpr int kOut4 = 5;

TEST(SettingsPatch, ValuesInUnitsSnapAndTheReplyGivesThemAsStored) {
  const Json patch = Json::parse(
      R"({"Out 2": {"gainDb": -3.04, "mute": true, "bands": {"3": {"freqHz": 1010, "gainDb": -4}}}})");
  const auto patched = ApplySettingsPatch(DspSettings{}, patch);
  ASSERT_TRUE(patched) << patched.failure().reason;
  EXPECT_EQ(ChannelGainTable[patched->gainIndex[kOut2]], -3.0);
  EXPECT_EQ(patched->mute[kOut2], 1);
  const Json stored = PatchedValues(*patched, patch);
  EXPECT_EQ(stored["Out 2"]["gainDb"], -3.0);
  EXPECT_EQ(stored["Out 2"]["mute"], 1);
  EXPECT_EQ(stored["Out 2"]["bands"]["3"]["freqHz"], 1000.0);
  EXPECT_EQ(stored["Out 2"]["bands"]["3"]["gainDb"], -4.0);
  // Nothing else moved.
  DspSettings expected = *patched;
  expected.gainIndex[kOut2] = DspSettings{}.gainIndex[kOut2];
  expected.mute[kOut2] = 0;
  expected.bandFreqIndex[kOut2 * 8 + 2] = DspSettings{}.bandFreqIndex[kOut2 * 8 + 2];
  expected.bandPeqGainIndex[kOut2 * 8 + 2] = DspSettings{}.bandPeqGainIndex[kOut2 * 8 + 2];
  EXPECT_EQ(expected, DspSettings{});
}

TEST(SettingsPatch, ChannelNamesAndBandKeysTakeEveryForm) {
  const auto patched =
      ApplySettingsPatch(DspSettings{}, Json::parse(R"({"out4": {"mixSource": 0, "limiterRatio": 2,
        "bands": {"1": {"bandQIndex": 7, "type": 1}}}, "IN 1": {"delaySteps": 48}})"));
  ASSERT_TRUE(patched) << patched.failure().reason;
  EXPECT_EQ(patched->mixSource[3], 0);
  EXPECT_EQ(patched->limiterRatio[3], 2);
  EXPECT_EQ(patched->bandQIndex[kOut4 * 8], 7);
  EXPECT_EQ(patched->bandType[kOut4 * 8], 1);
  EXPECT_EQ(patched->delaySteps[0], 48);
}

struct Wrong {
  const char* patch;
  const char* words;  // what the failure names
};

class SettingsPatchRefusal : public ::testing::TestWithParam<Wrong> {};

TEST_P(SettingsPatchRefusal, NamesThePlace) {
  const auto patched = ApplySettingsPatch(DspSettings{}, Json::parse(GetParam().patch));
  ASSERT_FALSE(patched) << GetParam().patch;
  EXPECT_EQ(patched.failure().code, 400);
  EXPECT_NE(patched.failure().reason.find(GetParam().words), std::string::npos)
      << patched.failure().reason;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPatchRefusal,
    ::testing::Values(Wrong{R"({"Out 9": {}})", "Out 9: no such channel"},
                      Wrong{R"({"Out 2": {"volume": 1}})", "Out 2.volume: no such field"},
                      Wrong{R"({"In 1": {"limiterRatio": 1}})", "In 1.limiterRatio: no such field"},
                      Wrong{R"({"Out 2": {"bands": {"9": {}}}})",
                            "Out 2.bands.9: bands are 1 to 8"},
                      Wrong{R"({"Out 2": {"bands": {"2": {"width": 1}}}})", "Out 2.bands.2.width"},
                      Wrong{R"({"Out 2": {"gainDb": "loud"}})", "Out 2.gainDb: is not a number"},
                      Wrong{R"({"Out 2": {"gainIndex": 241}})", "from 0 to 240"},
                      Wrong{R"({"Out 2": {"mute": 2}})", "from 0 to 1"},
                      Wrong{R"({"Out 1": {"mixSource": 0}})", "from 1 to 3"},
                      Wrong{R"({"Out 2": {"bands": {"1": {"typeName": "XX"}}}})", "is none of"},
                      Wrong{R"({"Out 2": 3})", "must be an object"},
                      Wrong{R"([1])", "must be an object"}));

}  // namespace
}  // namespace korvel
