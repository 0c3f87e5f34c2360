/*
 * Checks how faults set directly on the engine alter its behaviour. Silence stops it from acting
 * on requests as well as answering them, an unanswered kind is still carried out, and a cut
 * shortens the next reply. Replies are compared as hex, two digits to a byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "protocol/message_catalogue.h"
#include "sim/engine_fixture.h"

namespace korvel::sim {
namespace {

using Faulty = EngineTest;

TEST_F(Faulty, ASilentProcessorHearsAndAnswersNothingUntilItResumes) {
  engine.Receive(CurrentSettingsRequest(), now);  // a reply already on its way dies too
  engine.faults().silent = true;
  EXPECT_EQ(Exchange(ParameterWriteFrame(
                [] {
                  DspSettings s;
                  s.mute[0] = 1;
                  return s;
                }(),
                1)),
            "");
  EXPECT_EQ(Exchange(PollRequest()), "");
  EXPECT_EQ(engine.settings().mute[0], 0);
  engine.faults().silent = false;
  // 40 digits are the 20 bytes of one poll reply, so nothing held back from the silence comes with
  // it.
  EXPECT_EQ(Exchange(PollRequest()).size(), 40u);
}

TEST_F(Faulty, UnansweredKindsAreStillCarriedOut) {
  engine.faults().unanswered.set(static_cast<std::size_t>(RequestKind::Recall));
  engine.faults().unanswered.set(static_cast<std::size_t>(RequestKind::StoreName));
  EXPECT_EQ(Exchange(StorePresetNameFrame(4, "Quiet")), "");
  EXPECT_EQ(PresetNameText(engine.preset(4).name), "Quiet");
  EXPECT_EQ(Exchange(RecallPresetRequest(4)), "");
  EXPECT_EQ(engine.activePreset(), 4);
  // 1128 digits are 564 bytes, a full settings frame with 552 bytes of data.
  EXPECT_EQ(Exchange(CurrentSettingsRequest()).size(), 1128u) << "other kinds are answered";
}

TEST_F(Faulty, TheNextReplyIsCutShortOnce) {
  engine.faults().cutNextReplyTo = 100;
  const std::string cut = Exchange(CurrentSettingsRequest());
  // 100 bytes are 200 digits, so the cut reply must equal the start of the one that follows.
  EXPECT_EQ(cut, Exchange(CurrentSettingsRequest()).substr(0, 200));
  EXPECT_TRUE(Logged("tx cut short"));
}

TEST_F(Faulty, GarbageIsNeverASyncByte) {
  engine.SendGarbage(5000, now);
  const Bytes garbage = engine.TakeDue(now);
  ASSERT_EQ(garbage.size(), 5000u);
  // A sync byte in the garbage could pass for the start of a frame. That leaves 255 values, and
  // more than 200 of them must turn up in the 5000 bytes.
  EXPECT_EQ(std::count(garbage.begin(), garbage.end(), kSyncByte), 0);
  EXPECT_GT(std::set<std::uint8_t>(garbage.begin(), garbage.end()).size(), 200u);
}

}  // namespace
}  // namespace korvel::sim
