// A measure and an align as exchanges with the simulated processor: the
// other outputs muted for each take and restored, whatever ends it, and
// nothing of it in the edit history.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "measure_exchanges/measurer_rig.h"
#include "model/decimal_text.h"

namespace korvel {
namespace {

// On failure it prints the whole text and the part sought, which a bare find inside EXPECT_TRUE
// would not show.
testing::AssertionResult Holds(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << text << "\" does not hold \"" << part << "\"";
}

// The level of a response at the frequency nearest to `hz`.
double LevelAt(const Measurement& response, double hz) {
  // Binary search, so the frequencies must rise. It lands on the first one at or above hz, which
  // therefore must not lie above the last frequency.
  const auto at = std::lower_bound(response.frequencies.begin(), response.frequencies.end(), hz);
  return response.levels[static_cast<std::size_t>(at - response.frequencies.begin())];
}

// The fixture starts each test linked, with one output muted by the user. That mute must survive a
// run: a restore that simply unmuted all the outputs would fail here.
class MeasurerTest : public MeasurerRig {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Connect());
    // The user's own mute of Out 3, one step of the history.
    editor.SetChannelField(4, ChannelField::Mute, 1);
    // The simulated processor must hold the mute before a take starts, since the rows noted at
    // each start are read from it and not from the model.
    ASSERT_TRUE(Settle());
    historyBefore = editor.history().size();
  }

  // What is left after the run: the processor and the model hold the
  // user's mutes again, and the history is as it was.
  void ExpectRestored() {
    // The restored mutes still have to travel over the link; before it is idle the processor may
    // hold those of the take.
    ASSERT_TRUE(Settle());
    // Index 0 is Out 1, so the 1 at index 2 is Out 3, which is channel 4.
    const OutputMuteRow user{0, 0, 1, 0};
    EXPECT_EQ(OutputMutesOf(settings), user);
    EXPECT_EQ(OutputMutesOf(engine.settings()), user);
    EXPECT_EQ(editor.history().size(), historyBefore);
    // The size alone would miss a step replaced by another; the name shows that the user's mute is
    // still the next to undo.
    EXPECT_EQ(editor.history().undoName(), "Out 3: not muted → muted");
    EXPECT_FALSE(link.busy().busy());
  }

  std::size_t historyBefore = 0;
};

TEST_F(MeasurerTest, EachTakeHearsTheOutputAloneAndTheMutesComeBackWithoutAStep) {
  MeasureRequest request = Request(2);
  request.averages = 2;
  const auto result = MeasureOnce(request);
  ASSERT_TRUE(result) << result.failure().reason;
  // Channel 2 is Out 1, so its entry is 0 and the other three are 1, with one row for each of the
  // two averages.
  EXPECT_EQ(card.mutesAtStart, (std::vector<OutputMuteRow>(2, {0, 1, 1, 1})));
  EXPECT_EQ(result->channel, 2);
  // At 48 frames per millisecond, 960 frames are 20 ms.
  EXPECT_NEAR(result->arrivalMs, 20.0, 0.05) << "the fake's 960 frames";
  EXPECT_NEAR(LevelAt(result->response, 1000), 0, 0.1);
  EXPECT_TRUE(Holds(result->exportText, "Out 1"));
  ExpectRestored();
  EXPECT_EQ(ui.messages, std::vector<std::string>{});
}

TEST_F(MeasurerTest, NotAloneLeavesEveryMuteAsItIs) {
  MeasureRequest request = Request(3);
  request.alone = false;
  ASSERT_TRUE(MeasureOnce(request));
  EXPECT_EQ(card.mutesAtStart, (std::vector<OutputMuteRow>{{0, 0, 1, 0}}));
  ExpectRestored();
}

struct FailureCase {
  const char* name;
  std::function<void(MeasurerRig&, FakeSoundCard&)> arrange;
  MeasureFailure code;
  const char* words;
  bool swept;  // a take started: the mutes went out and came back
};

class MeasureFailureTest : public MeasurerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(MeasureFailureTest, IsSaidInWordsAndRestoresTheMutes) {
  const FailureCase& c = GetParam();
  c.arrange(*this, fake);
  const auto result = MeasureOnce(Request(2));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.failure().code, static_cast<int>(c.code));
  EXPECT_TRUE(Holds(result.failure().reason, c.words));
  if (c.swept) {
    // Out 3 is not named: the user had muted it before, so the run did not unmute it.
    EXPECT_TRUE(Holds(result.failure().reason, "Out 2 and Out 4 are unmuted again."));
    EXPECT_FALSE(card.mutesAtStart.empty());
  } else {
    EXPECT_TRUE(card.mutesAtStart.empty());
  }
  ExpectRestored();
}

// 12000 frames are a quarter of a second into a sweep of one second, so the device goes while the
// sweep is still running.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureFailureTest,
    testing::Values(
        FailureCase{"DeviceVanishesMidSweep",
                    [](MeasurerRig&, FakeSoundCard& fake) { fake.vanishAfterFrames = 12000; },
                    MeasureFailure::DeviceLost,
                    "The sweep of Out 1 stopped: The sound device was disconnected.", true},
        FailureCase{"NoSoundSystem",
                    [](MeasurerRig&, FakeSoundCard& fake) { fake.noSoundSystem = true; },
                    MeasureFailure::NoSoundDevice, "No sound system is running.", false},
        FailureCase{"NoDevice", [](MeasurerRig&, FakeSoundCard& fake) { fake.devices.clear(); },
                    MeasureFailure::NoSoundDevice, "No sound device was found.", false},
        FailureCase{"NothingComesBack",
                    [](MeasurerRig&, FakeSoundCard& fake) {
                      fake.room = [](const float*, float* heard, std::size_t frames,
                                     const StreamSettings& s) {
                        std::fill_n(heard, frames * s.captureChannels, 0.0f);
                      };
                    },
                    MeasureFailure::NothingCame,
                    "Nothing came back: the default input recorded no sound while Out 1 was "
                    "swept on the default output.",
                    true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(MeasurerTest, ALostLinkRestoresTheModelAndSaysTheProcessorMayStillHoldTheMutes) {
  // A held stream never delivers, so the take cannot finish by itself before the link fails.
  card.hold = true;
  std::optional<Result<MeasureResult>> outcome;
  measurer.Measure(Request(2), [&](Result<MeasureResult> result) { outcome = std::move(result); });
  // A noted start means the mutes have already reached the processor; silenced earlier, it could
  // not be left holding them.
  ASSERT_TRUE(RunUntil([&] { return !card.mutesAtStart.empty(); }));
  engine.faults().silent = true;
  ASSERT_TRUE(Await(outcome));
  ASSERT_FALSE(*outcome);
  EXPECT_EQ(outcome->failure().code, static_cast<int>(MeasureFailure::LinkLost));
  EXPECT_EQ(outcome->failure().reason,
            "The link to the processor was lost during the measurement of Out 1. Out 2 and Out 4 "
            "are still muted on the processor: the next connect shows them muted.");
  EXPECT_EQ(OutputMutesOf(settings), (OutputMuteRow{0, 0, 1, 0}));
  // The model and the processor now differ: the restore was made in the model but could not be
  // delivered. Out 3 is muted in both and is the user's, so the reason leaves it out.
  EXPECT_EQ(OutputMutesOf(engine.settings()), (OutputMuteRow{0, 1, 1, 1}));
  EXPECT_EQ(editor.history().size(), historyBefore);
  EXPECT_FALSE(link.busy().busy());
}

TEST_F(MeasurerTest, CancelEndsTheTakeAndRestores) {
  card.hold = true;
  std::optional<Result<MeasureResult>> outcome;
  measurer.Measure(Request(2), [&](Result<MeasureResult> result) { outcome = std::move(result); });
  ASSERT_TRUE(RunUntil([&] { return !card.mutesAtStart.empty(); }));
  measurer.Cancel();
  // No clock step lies between Cancel and this check, so the callback must have run inside Cancel
  // itself.
  ASSERT_TRUE(outcome) << "told at once";
  EXPECT_FALSE(link.busy().busy());
  ASSERT_FALSE(*outcome);
  EXPECT_EQ(outcome->failure().code, static_cast<int>(MeasureFailure::Cancelled));
  ExpectRestored();
}

TEST_F(MeasurerTest, ASecondExchangeIsRefusedWhileOneRuns) {
  card.hold = true;
  int ends = 0;
  measurer.Measure(Request(2), [&](Result<MeasureResult>) { ++ends; });
  ASSERT_TRUE(RunUntil([&] { return !card.mutesAtStart.empty(); }));
  measurer.Align({2, 3}, Request(), [&](Result<std::vector<DelayProposal>>) { ++ends; });
  EXPECT_EQ(ui.messages.size(), 1u) << "the busy message";
  measurer.Cancel();
  ASSERT_TRUE(RunUntil([&] { return !measurer.running(); }));
  // The one end is the cancelled measurement's. A refused Align that also called its callback
  // would make it 2.
  EXPECT_EQ(ends, 1);
}

TEST_F(MeasurerTest, AlignSweepsEachOutputAloneAndItsDelaysAreOneStep) {
  editor.SetChannelField(4, ChannelField::Mute, 0);
  ASSERT_TRUE(Settle());
  historyBefore = editor.history().size();
  // Out 3 arrives 2 ms after Out 2, Out 1 1 ms after it.
  card.extraDelay = OutputMuteRow{48, 0, 96, 0};
  std::optional<Result<std::vector<DelayProposal>>> outcome;
  measurer.Align({2, 3, 4}, Request(), [&](auto result) { outcome = std::move(result); });
  ASSERT_TRUE(Await(outcome));
  ASSERT_TRUE(*outcome) << (*outcome).failure().reason;
  // The rows follow the order of the channels asked for. Out 4 is not aligned but is muted in all
  // three takes.
  EXPECT_EQ(card.mutesAtStart,
            (std::vector<OutputMuteRow>{{0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}}));
  const std::vector<DelayProposal>& proposals = **outcome;
  ASSERT_EQ(proposals.size(), 3u);
  const int stepsPerMs = static_cast<int>(std::lround(1 / kDelayStepMs));
  // Each output waits for the latest one, Out 3 at 2 ms: Out 1 arrives at 1 ms and gets 1 ms, Out
  // 2 arrives at 0 and gets 2 ms, Out 3 gets none.
  EXPECT_NEAR(proposals[0].proposedSteps, stepsPerMs, 1);
  EXPECT_NEAR(proposals[1].proposedSteps, 2 * stepsPerMs, 1);
  EXPECT_EQ(proposals[2].proposedSteps, 0);
  // No loopback reference: the earliest output, Out 2, counts as zero, and
  // the card's own 20 ms are no distance.
  EXPECT_NEAR(proposals[1].arrivalMs, 0, 1e-9);
  EXPECT_NEAR(proposals[0].arrivalMs, 1.0, 0.05);
  // 1 ms at about 343 m/s, the speed of sound, is 0.343 m.
  EXPECT_NEAR(proposals[0].distanceM, 0.343, 0.02);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(OutputMutesOf(engine.settings()), (OutputMuteRow{0, 0, 0, 0}));
  // Align only proposes; until ApplyDelays the history stays as it was.
  EXPECT_EQ(editor.history().size(), historyBefore);

  measurer.ApplyDelays(proposals);
  EXPECT_EQ(editor.history().size(), historyBefore + 1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(engine.settings().delaySteps[2], proposals[0].proposedSteps);
  EXPECT_EQ(engine.settings().delaySteps[3], proposals[1].proposedSteps);
  // One Undo must take back both delays, which shows they were a single step. delaySteps is
  // indexed by channel, so 2 is Out 1 and 3 is Out 2.
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(settings.delaySteps[2], 0);
  EXPECT_EQ(settings.delaySteps[3], 0);
}

TEST_F(MeasurerTest, NothingIsSweptWithoutALinkOrWithARequestOutOfBounds) {
  MeasureRequest loud = Request(2);
  loud.averages = 9;
  // Channel 1 lies below 2, the channel of Out 1, so it is no output. The link is still up here,
  // so both refusals come from the requests alone.
  MeasureRequest input = Request(1);
  for (const auto& [request, code] :
       {std::pair{loud, MeasureFailure::Request}, std::pair{input, MeasureFailure::Request}}) {
    const auto result = MeasureOnce(request);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.failure().code, static_cast<int>(code)) << result.failure().reason;
  }
  // Pressed while linked, the same button disconnects.
  link.OnConnectButton();
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !link.linkReady(); }, 2s));
  const auto result = MeasureOnce(Request(2));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.failure().code, static_cast<int>(MeasureFailure::NotLinked));
  EXPECT_TRUE(card.mutesAtStart.empty());
}

}  // namespace
}  // namespace korvel
