#include "sim/simulated_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/value_lists.h"
#include "sim/response_probe.h"

namespace korvel::sim {
namespace {

constexpr double kRate = kSoundRate;

// The played response to a unit impulse on capture channel `channel`, in
// blocks of 480 frames as a sound card calls.
std::vector<double> Played(SimulatedSound& sound, std::size_t frames, int capture = 1,
                           int channel = 0, int playback = 1) {
  constexpr std::size_t kBlock = 480;
  std::vector<float> in(kBlock * capture, 0.0f), out(kBlock * playback);
  std::vector<double> played;
  for (std::size_t done = 0; done < frames; done += kBlock) {
    std::fill(in.begin(), in.end(), 0.0f);
    if (done == 0) in[channel] = 1.0f;
    sound.Process(in.data(), out.data(), kBlock);
    for (std::size_t k = 0; k < kBlock; ++k) {
      for (int p = 1; p < playback; ++p) EXPECT_EQ(out[k * playback + p], out[k * playback]);
      played.push_back(out[k * playback]);
    }
  }
  return played;
}

// Out 1 alone heard: the others muted.
DspSettings Out1Alone() {
  DspSettings settings;
  for (int c = 3; c < kChannelCount; ++c) settings.mute[c] = 1;
  return settings;
}

std::size_t Peak(const std::vector<double>& samples) {
  return static_cast<std::size_t>(
      std::max_element(samples.begin(), samples.end(),
                       [](double a, double b) { return std::abs(a) < std::abs(b); }) -
      samples.begin());
}

// The way up to 96 kHz and down again is flat and a whole number of samples late.
TEST(SimulatedSound, ResamplingIsFlatAndLateByWholeSamples) {
  Room room = StraightRoom();
  for (int o = 1; o < kOutputCount; ++o) room.outputs[o].heard = false;
  SimulatedSound sound(room, 1, 1);
  const std::vector<double> played = Played(sound, 4800);
  EXPECT_EQ(Peak(played), kResamplingLatency);
  for (double f : ProbeFrequencies(20, 20000)) {
    EXPECT_NEAR(ResponseDb(played, f, kRate), 0.0, 0.001) << f << " Hz";
  }
}

// What the microphone hears of Out 1 is the room's filters at its distance.
TEST(SimulatedSound, PlaysTheRoomsFiltersAndDelay) {
  auto room = ParseRoom(R"({"Out 1": {"delayMs": 1.5, "filters": ["ON PK Fc 80 Hz Gain 6 dB Q 4",
                           "ON LP Fc 2000 Hz", "ON HS Fc 6000 Hz Gain -4 dB"]},
                           "Out 2": {"delayMs": 0.2}})");
  ASSERT_TRUE(room) << room.failure().reason;
  SimulatedSound sound(*room, 1, 1);
  sound.mailbox().Post(Out1Alone());
  const std::vector<double> played = Played(sound, 48000);
  for (double f : ProbeFrequencies(30, 16000)) {
    EXPECT_NEAR(ResponseDb(played, f, kRate), SectionsDb(room->outputs[0].filters, f), 0.01)
        << f << " Hz";
  }

  auto delayOnly = ParseRoom(R"({"Out 1": {"delayMs": 1.5}})");
  SimulatedSound straight(*delayOnly, 1, 1);
  EXPECT_EQ(Peak(Played(straight, 4800)), kResamplingLatency + 72);  // 1.5 ms at 48 kHz
}

// A stereo capture feeds In 1 and In 2 each; a mono one feeds both; every
// playback channel plays the sum.
TEST(SimulatedSound, FeedsTheInputsFromTheCapturesChannels) {
  DspSettings fromIn2 = Out1Alone();
  fromIn2.mixSource[0] = kRoutedFromIn2;
  const auto heard = [&](int capture, int channel) {
    SimulatedSound sound(StraightRoom(), capture, 2);
    sound.mailbox().Post(fromIn2);
    const std::vector<double> played = Played(sound, 960, capture, channel, 2);
    return std::abs(played[kResamplingLatency]);
  };
  // The band above 20 kHz is gone, so the impulse peaks a little below 1.
  EXPECT_GT(heard(1, 0), 0.95);
  EXPECT_GT(heard(2, 1), 0.95);
  EXPECT_LT(heard(2, 0), 1e-9);
}

// A loopback plays the capture's first channel as it came on the second
// playback channel, and the room on the first alone.
TEST(SimulatedSound, ALoopbackPlaysWhatItHeardBesideTheRoom) {
  SimulatedSound sound(StraightRoom(), 2, 2, true);
  sound.mailbox().Post(Out1Alone());
  std::vector<float> in(2 * 960), out(2 * 960);
  for (std::size_t k = 0; k < 960; ++k) {
    in[2 * k] = std::sin(0.01f * static_cast<float>(k));
    in[2 * k + 1] = 0.5f;
  }
  sound.Process(in.data(), out.data(), 960);
  for (std::size_t k = 0; k < 960; ++k) ASSERT_EQ(out[2 * k + 1], in[2 * k]) << k;
  EXPECT_NEAR(out[2 * 900], in[2 * (900 - kResamplingLatency)], 1e-3);
}

}  // namespace
}  // namespace korvel::sim
