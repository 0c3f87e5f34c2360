#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/settings_fields.h"
#include "protocol/message_catalogue.h"
#include "sim/engine_fixture.h"

namespace korvel::sim {
namespace {

// Settings in which every field differs from the defaults and from its
// neighbours, with 16-bit values that need both bytes.
DspSettings Distinct() {
  DspSettings s;
  int n = 1;
  ForEachSettingsField(s, [&](std::string_view, auto values, int max) {
    for (auto& v : values) v = (n++ * 37) % (max + 1);
  });
  s.delaySteps[1] = 8191;
  s.bandShelfGainIndex[40] = 0x1234;
  return s;
}

class ParameterWrites : public EngineTest, public ::testing::WithParamInterface<int> {};

// A write of one slot sets exactly what that slot carries: the frame the
// host would build from the engine's settings afterwards is the one it sent,
// and every other slot's frame is still the default one.
TEST_P(ParameterWrites, ChangeOnlyTheirGroup) {
  const int slot = GetParam();
  const Bytes sent = ParameterWriteFrame(Distinct(), slot);
  EXPECT_EQ(Exchange(sent), "") << "parameter writes are not answered";
  EXPECT_EQ(HexText(ParameterWriteFrame(engine.settings(), slot)), HexText(sent));
  const DspSettings defaults;
  for (int other = kFirstParameterSlot; other <= kLastParameterSlot; ++other) {
    if (other == slot) continue;
    EXPECT_EQ(HexText(ParameterWriteFrame(engine.settings(), other)),
              HexText(ParameterWriteFrame(defaults, other)))
        << "slot " << other;
  }
}

INSTANTIATE_TEST_SUITE_P(EverySlot, ParameterWrites,
                         ::testing::Range(kFirstParameterSlot, kLastParameterSlot + 1),
                         ::testing::PrintToStringParamName());

using ParameterRoundTrip = EngineTest;

// Every parameter group, built by the program's builders and applied by the
// simulated processor: afterwards every field, by name, is what was sent.
TEST_F(ParameterRoundTrip, EverySlotBuiltByTheProgramIsAppliedFieldByField) {
  const DspSettings sent = Distinct();
  for (int slot = kFirstParameterSlot; slot <= kLastParameterSlot; ++slot) {
    EXPECT_EQ(Exchange(ParameterWriteFrame(sent, slot)), "") << "slot " << slot;
  }
  std::vector<std::pair<std::string, std::vector<int>>> expected, applied;
  const auto collect = [](auto& into) {
    return [&into](std::string_view name, auto values, int) {
      into.emplace_back(std::string(name), std::vector<int>(values.begin(), values.end()));
    };
  };
  ForEachSettingsField(sent, collect(expected));
  ForEachSettingsField(engine.settings(), collect(applied));
  ASSERT_EQ(applied.size(), expected.size());
  for (std::size_t f = 0; f < expected.size(); ++f) {
    EXPECT_EQ(applied[f], expected[f]) << expected[f].first;
  }
  EXPECT_EQ(engine.settings(), sent);
}

using HandWrittenWrites = EngineTest;

TEST_F(HandWrittenWrites, ABandWriteCarriesBothGainsLowByteFirst) {
  // Band 3 of Out 2 (BandIndex 27): frequency 50, PEQ gain 008C, shelf gain 012C, Q 10.
  Exchange("A5A5A500A1000306000850008C002C0110004DAA");
  const DspSettings& s = engine.settings();
  EXPECT_EQ(s.bandFreqIndex[27], 0x50);
  EXPECT_EQ(s.bandType[27], 0);
  EXPECT_EQ(s.bandPeqGainIndex[27], 140);
  EXPECT_EQ(s.bandShelfGainIndex[27], 300);
  EXPECT_EQ(s.bandQIndex[27], 16);
}

TEST_F(HandWrittenWrites, AnInputChannelWriteCarriesADelayOf300Steps) {
  Exchange("A5A5A500A10001000008010064002C010000E0AA");
  const DspSettings& s = engine.settings();
  EXPECT_EQ(s.mute[1], 1);
  EXPECT_EQ(s.gainIndex[1], 100);
  EXPECT_EQ(s.delaySteps[1], 300);
}

}  // namespace
}  // namespace korvel::sim
