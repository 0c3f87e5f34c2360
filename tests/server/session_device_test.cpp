#include "server/session_device.h"

#include <gtest/gtest.h>

#include <optional>

#include "editing/settings_editor.h"
#include "server/link_keeper.h"
#include "support/preset_rig.h"
#include "support/session_device_rig.h"

namespace korvel {
namespace {

constexpr int kOut2 = 3;

class SessionDeviceTest : public ::testing::Test, public SessionDeviceRig {
 protected:
  std::optional<ExchangeResult> ended;

  std::function<void(const ExchangeResult&)> Ended() {
    return [this](const ExchangeResult& end) { ended = end; };
  }
  DspSettings Edited() const {
    DspSettings edited = settings;
    edited.gainIndex[kOut2] = 90;
    edited.mute[kOut2] = 1;
    return edited;
  }
};

TEST_F(SessionDeviceTest, AnEditIsOneStepAndReachesTheProcessor) {
  ASSERT_TRUE(ConnectAndSettle());
  ASSERT_TRUE(device.Edit(Edited(), "API edit"));
  EXPECT_EQ(editor.history().size(), 1u);
  EXPECT_EQ(editor.history().undoName(), "API edit");
  EXPECT_TRUE(clock.AdvanceUntil(
      [&] {
        return engine.settings().gainIndex[kOut2] == 90 && engine.settings().mute[kOut2] == 1;
      },
      3s));
  // The same settings again change nothing and make no step.
  ASSERT_TRUE(device.Edit(Edited(), "API edit"));
  EXPECT_EQ(editor.history().size(), 1u);
}

TEST_F(SessionDeviceTest, AnEditWhileNotLinkedChangesTheSettingsAlone) {
  ASSERT_TRUE(device.Edit(Edited(), "API edit"));
  EXPECT_EQ(settings.gainIndex[kOut2], 90);
  EXPECT_FALSE(device.View().linked);
  clock.AdvanceBy(1s);
  EXPECT_TRUE(serial.sent.empty());
}

TEST_F(SessionDeviceTest, ARecallEndsDoneAndRefusesOthersWhileItRuns) {
  ASSERT_TRUE(ConnectAndSettle());
  ASSERT_TRUE(device.StartRecall(2, Ended()));
  EXPECT_TRUE(device.View().busy);
  EXPECT_EQ(device.Edit(Edited(), "API edit").failure().code, 409);
  EXPECT_EQ(device.StartStore(3, "x", Ended()).failure().code, 409);
  ASSERT_TRUE(clock.AdvanceUntil([&] { return ended.has_value(); }, 5s));
  EXPECT_TRUE(ended->done) << ended->failure;
  EXPECT_EQ(engine.activePreset(), 2);
  EXPECT_FALSE(device.View().busy);
  // The status the recall asks for afterwards tells the active preset.
  EXPECT_TRUE(clock.AdvanceUntil([&] { return device.View().activePreset == 2; }, 2s));
}

TEST_F(SessionDeviceTest, AStoreNamesTheSlot) {
  ASSERT_TRUE(ConnectAndSettle());
  ASSERT_TRUE(device.StartStore(4, "Phone", Ended()));
  ASSERT_TRUE(clock.AdvanceUntil([&] { return ended.has_value(); }, 5s));
  EXPECT_TRUE(ended->done) << ended->failure;
  EXPECT_TRUE(clock.AdvanceUntil(
      [&] { return sim::PresetNameText(engine.preset(4).name) == "Phone"; }, 2s));
  EXPECT_EQ(device.View().names[3], "Phone");
}

TEST_F(SessionDeviceTest, AnExchangeNeedsTheLinkAndSaysWhyItFailed) {
  EXPECT_EQ(device.StartRecall(2, Ended()).failure().code, 503);
  EXPECT_EQ(device.StartStore(2, "x", Ended()).failure().code, 503);
  ASSERT_TRUE(ConnectAndSettle());
  engine.faults().silent = true;
  ASSERT_TRUE(device.StartRecall(2, Ended()));
  ASSERT_TRUE(clock.AdvanceUntil([&] { return ended.has_value(); }, 15s));
  EXPECT_FALSE(ended->done);
  EXPECT_EQ(ended->failure, "the processor did not answer in time");
}

class LinkKeeperTest : public ProcessorRig {
 protected:
  // The times of the connects (each asks for the current settings), from `first` on.
  std::vector<Microseconds> ConnectTimes(std::size_t first = 0) const {
    std::vector<Microseconds> times;
    for (std::size_t i = first; i < serial.sent.size(); ++i) {
      if (serial.sent[i].text == kCurrentSettingsRequest) times.push_back(serial.sent[i].time);
    }
    return times;
  }
};

TEST_F(LinkKeeperTest, ConnectsAtOnceAndAfterALossWaitsOneSecondThenTwiceAsLongUpToAMinute) {
  LinkKeeper keeper(link, clock);
  ASSERT_TRUE(clock.AdvanceUntil([&] { return link.linkReady(); }, 5s));
  EXPECT_EQ(ConnectTimes().size(), 1u);

  engine.faults().silent = true;
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !link.linkReady(); }, 5s));
  const Microseconds lost = clock.Now();
  const std::size_t first = serial.sent.size();
  clock.AdvanceBy(300s);
  const auto times = ConnectTimes(first);
  ASSERT_GE(times.size(), 8u);
  EXPECT_NEAR((times[0] - lost).count() / 1e6, 1.0, 0.3);
  // Each failed connect takes as long; the waits between grow 2, 4, 8, ... 60 s.
  std::vector<double> growth;
  for (std::size_t i = 2; i < 8; ++i) {
    growth.push_back(((times[i] - times[i - 1]) - (times[i - 1] - times[i - 2])).count() / 1e6);
  }
  const std::vector<double> expected = {2, 4, 8, 16, 28, 0};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(growth[i], expected[i], 0.3) << i;

  // Linked again, the wait starts from one second anew.
  engine.faults().silent = false;
  ASSERT_TRUE(clock.AdvanceUntil([&] { return keeper.wait() == LinkKeeper::kFirstWait; }, 70s));
  clock.AdvanceBy(3s);  // past the connect's deadlines: the link stays up
  EXPECT_TRUE(link.linkReady());
  engine.faults().silent = true;
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !link.linkReady(); }, 5s));
  const std::size_t again = serial.sent.size();
  const Microseconds lostAgain = clock.Now();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !ConnectTimes(again).empty(); }, 5s));
  EXPECT_NEAR((ConnectTimes(again)[0] - lostAgain).count() / 1e6, 1.0, 0.3);
}

}  // namespace
}  // namespace korvel
