/*
 * Runs a Take against a simulated sound card and checks how it ends: done, failed, cancelled or
 * destroyed. Each test sets up the FakeSoundCard first, because the Take works on it, then calls
 * Start and, where the end matters, polls until the state is no longer Running. The outcome is
 * read from Recording, Progress and failure, while card.Running() tells whether the stream was let
 * go.
 */
#include "audio/take.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <thread>

#include "support/fake_sound_card.h"

namespace korvel {
namespace {

// Polls as the exchange does, with a bound so a hang fails instead of stalling.
Take::State PollToEnd(Take& take) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (take.Poll() == Take::State::Running) {
    // Running is returned only when the time is up, and as no caller expects it, the caller's
    // assertion fails.
    if (std::chrono::steady_clock::now() > deadline) return Take::State::Running;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return take.Poll();
}

// Frame n holds n + 1, so no sample is zero and no two are alike: a lost, repeated or shifted
// frame cannot pass for the right one, nor silence for signal.
std::vector<float> Ramp(std::size_t frames) {
  std::vector<float> ramp(frames);
  std::iota(ramp.begin(), ramp.end(), 1.0f);
  return ramp;
}

TEST(Take, RecordsFromTheFirstPlayedFrameOnEveryCaptureChannel) {
  FakeSoundCard card;
  card.delayFrames = 1000;  // not a whole number of blocks
  StreamSettings settings;
  settings.playbackChannels = 2;
  settings.captureChannels = 2;
  // The second capture channel hears the second played one, one frame later.
  card.room = [last = 0.0f](const float* played, float* heard, std::size_t frames,
                            const StreamSettings&) mutable {
    for (std::size_t i = 0; i < frames; ++i) {
      heard[2 * i] = played[2 * i];
      heard[2 * i + 1] = last;
      last = played[2 * i + 1];
    }
  };
  const std::vector<float> signal = Ramp(5000);
  // 5000 frames of signal and 1700 after it give the 6700 recorded below, which leaves room for
  // the longest delay of 1001.
  Take take(card, settings, signal, 1700);
  ASSERT_TRUE(take.Start());
  ASSERT_EQ(PollToEnd(take), Take::State::Done);
  EXPECT_FALSE(card.Running());
  EXPECT_DOUBLE_EQ(take.Progress(), 1.0);

  const auto recording = take.Recording();
  ASSERT_EQ(recording.size(), 2u);
  for (std::size_t c = 0; c < 2; ++c) {
    ASSERT_EQ(recording[c].size(), 6700u);
    const std::size_t delay = 1000 + c;
    for (std::size_t n = 0; n < recording[c].size(); ++n) {
      // n >= delay comes first because the unsigned n - delay would wrap. On channel 1, frame 1001
      // expects signal[0], frame 6000 signal[4999], and frame 6001 silence.
      const float expected = n >= delay && n - delay < signal.size() ? signal[n - delay] : 0.0f;
      ASSERT_EQ(recording[c][n], expected) << "channel " << c << " frame " << n;
    }
  }
}

TEST(Take, ACardThatVanishesMidTakeFailsInWordsAndStops) {
  FakeSoundCard card;
  card.vanishAfterFrames = 4800;
  Take take(card, {}, Ramp(48000), 4800);
  ASSERT_TRUE(take.Start());
  ASSERT_EQ(PollToEnd(take), Take::State::Failed);
  EXPECT_EQ(take.failure().reason, "The sound device was disconnected.");
  EXPECT_LT(take.Progress(), 1.0);
  EXPECT_TRUE(take.Recording().empty());
  EXPECT_FALSE(card.Running());
}

TEST(Take, ACardThatCannotStartFailsTheTakeInItsWords) {
  FakeSoundCard card;
  card.devices.clear();
  Take take(card, {}, Ramp(480), 0);
  auto started = take.Start();
  ASSERT_FALSE(started);
  EXPECT_EQ(started.failure().reason, "No sound device was found.");
  EXPECT_EQ(take.Poll(), Take::State::Failed);
  EXPECT_EQ(take.failure().reason, "No sound device was found.");
}

TEST(Take, CancelStopsTheStreamAtOnce) {
  FakeSoundCard card;
  card.speed = 1;
  Take take(card, {}, Ramp(10 * 48000), 0);
  ASSERT_TRUE(take.Start());
  // Nothing polls between this call and the next check, so Cancel itself has to stop the card.
  take.Cancel();
  EXPECT_FALSE(card.Running());
  EXPECT_EQ(take.Poll(), Take::State::Failed);
  EXPECT_EQ(take.failure().reason, "The measurement was cancelled.");
  // The card is free for the next take.
  Take next(card, {}, Ramp(480), 480);
  ASSERT_TRUE(next.Start());
  EXPECT_EQ(PollToEnd(next), Take::State::Done);
}

TEST(Take, ADestroyedTakeLeavesNoStreamRunning) {
  FakeSoundCard card;
  {
    Take take(card, {}, Ramp(48000), 0);
    ASSERT_TRUE(take.Start());
  }
  EXPECT_FALSE(card.Running());
}

}  // namespace
}  // namespace korvel
