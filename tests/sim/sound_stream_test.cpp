/*
 * Drives a SoundStream against a fake card and checks what it plays, which devices it opens and
 * what it says when it cannot start or go on. The card calls the rig's room function with what was
 * played and takes back what is heard, so the simulator's output can be recorded and its input
 * chosen. A test sets up the card first and then starts the stream. Start returns either a
 * description or a failure with its reason, and a fault after that arrives through the callback
 * given to Start.
 */
#include "sim/sound_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>

#include "support/fake_sound_card.h"

namespace korvel::sim {
namespace {

using namespace std::chrono_literals;

// A card whose "room" puts one impulse on every capture channel and keeps
// what the simulator played on its first channel.
struct ImpulseCard {
  FakeSoundCard card;
  std::mutex mutex;
  std::vector<float> played;
  bool sent = false;

  // The room function keeps a pointer to this object, so the rig must stay where it was built; its
  // mutex member already rules out copying and moving.
  ImpulseCard() {
    card.speed = 0;
    card.room = [this](const float* out, float* heard, std::size_t frames,
                       const StreamSettings& s) {
      const std::lock_guard lock(mutex);
      // Samples are interleaved: with two playback channels, frames 0, 1 and 2 are read at out[0],
      // out[2] and out[4].
      for (std::size_t k = 0; k < frames; ++k) played.push_back(out[k * s.playbackChannels]);
      std::fill_n(heard, frames * s.captureChannels, 0.0f);
      // Only the first frame of the first block holds the impulse; without the flag each block
      // would bring another one and the peak would be ambiguous.
      if (!sent) std::fill_n(heard, s.captureChannels, 1.0f);
      sent = true;
    };
  }

  // Polls for up to 10 s and returns a copy, perhaps longer than asked for, or an empty vector on
  // timeout. The sleep stands in the loop's step, after the lock has been released, so the room
  // function can append meanwhile.
  std::vector<float> WaitFor(std::size_t frames) {
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(1ms)) {
      const std::lock_guard lock(mutex);
      if (played.size() >= frames) return played;
    }
    return {};
  }
};

TEST(SoundStream, PlaysTheRoomsAnswerToWhatItHears) {
  ImpulseCard rig;
  SoundStream stream(rig.card, *ParseRoom(R"({"Out 1": {"delayMs": 1.5}})"));
  DspSettings settings;
  for (int c = 3; c < kChannelCount; ++c) settings.mute[c] = 1;
  const auto started = stream.Start({}, settings, [](std::string) {});
  ASSERT_TRUE(started) << started.failure().reason;
  EXPECT_NE(started->find("Fake sound card (2 channels)"), std::string::npos) << *started;
  const std::vector<float> played = rig.WaitFor(4800);
  stream.Stop();
  // On an empty vector the peak would come out as index 0 and hide the timeout.
  ASSERT_FALSE(played.empty());
  const auto peak = std::max_element(played.begin(), played.end()) - played.begin();
  // Heard after the card's loop, late by the resampling and the room.
  EXPECT_EQ(peak, static_cast<std::ptrdiff_t>(rig.card.delayFrames + kResamplingLatency + 72));
}

TEST(SoundStream, TakesTheDevicesByIdOrNameWithAtMostTwoChannels) {
  FakeSoundCard card;
  card.devices = {{"hw:0", "Speakers", 0, 8, false, true},
                  {"hw:1", "Microphone", 1, 0, true, false},
                  {"hw:2", "Interface", 4, 4, false, false}};
  SoundStream stream(card, StraightRoom());
  ASSERT_TRUE(stream.Start({}, DspSettings{}, [](std::string) {}));
  EXPECT_EQ(card.started->captureId, "hw:1");
  EXPECT_EQ(card.started->captureChannels, 1);
  EXPECT_EQ(card.started->playbackId, "hw:0");
  EXPECT_EQ(card.started->playbackChannels, 2);
  stream.Stop();
  // The first name is for capture and the second for playback, so this finds one device by name
  // and by id. Its four inputs are opened as two, while the microphone above kept its one.
  ASSERT_TRUE(stream.Start({"Interface", "hw:2"}, DspSettings{}, [](std::string) {}));
  EXPECT_EQ(card.started->captureId, "hw:2");
  EXPECT_EQ(card.started->captureChannels, 2);
}

TEST(SoundStream, SaysWhyItCannotStart) {
  FakeSoundCard card;
  card.devices = {{"hw:0", "Speakers", 0, 2, true, true}};
  const struct {
    SoundDevices devices;
    bool noSoundSystem;
    std::string said;
  } cases[] = {
      {{}, true, "No sound system is running."},
      {{}, false, "no capture device at all"},
  };
  for (const auto& c : cases) {
    card.noSoundSystem = c.noSoundSystem;
    SoundStream stream(card, StraightRoom());
    const auto started = stream.Start(c.devices, DspSettings{}, [](std::string) {});
    ASSERT_FALSE(started) << c.said;
    EXPECT_EQ(started.failure().reason, c.said);
  }
  card.noSoundSystem = false;
  // Gives the capture side a device, so that the search gets as far as the missing playback name.
  // It has no outputs and is therefore absent from the list in the message.
  card.devices.push_back({"hw:1", "Line in", 2, 0, false, false});
  SoundStream stream(card, StraightRoom());
  const auto started = stream.Start({"", "Line out"}, DspSettings{}, [](std::string) {});
  ASSERT_FALSE(started);
  EXPECT_EQ(started.failure().reason,
            "no playback device \"Line out\"; the playback devices are:\n  hw:0  (Speakers)");
  card.devices[0].outputChannels = 1;
  const auto mono = stream.Start({"", "", true}, DspSettings{}, [](std::string) {});
  ASSERT_FALSE(mono);
  EXPECT_EQ(mono.failure().reason, "a loopback needs two playback channels; Speakers has one");
}

TEST(SoundStream, SaysWhenTheDeviceGoesAway) {
  FakeSoundCard card;
  card.speed = 0;
  card.vanishAfterFrames = 4800;
  SoundStream stream(card, StraightRoom());
  std::promise<std::string> fault;
  ASSERT_TRUE(
      stream.Start({}, DspSettings{}, [&](std::string reason) { fault.set_value(reason); }));
  // The fault may come before this call; the promise keeps the value until the future asks for it.
  auto said = fault.get_future();
  ASSERT_EQ(said.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(said.get(), "The sound device was disconnected.");
}

}  // namespace
}  // namespace korvel::sim
