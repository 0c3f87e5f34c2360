#include "audio/rtaudio_sound_card.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include "audio/take.h"
#include "support/private_pulse.h"

namespace korvel {
namespace {

Take::State PollToEnd(Take& take, std::chrono::seconds bound = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (take.Poll() == Take::State::Running) {
    if (std::chrono::steady_clock::now() > deadline) return Take::State::Running;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return take.Poll();
}

std::vector<float> Noise(std::size_t frames) {
  std::mt19937 random(35);
  std::uniform_real_distribution<float> level(-0.5f, 0.5f);
  std::vector<float> noise(frames);
  for (auto& sample : noise) sample = level(random);
  return noise;
}

// Where `signal` starts in `recorded`, or -1 where it is not there whole.
long OffsetOf(const std::vector<float>& signal, const std::vector<float>& recorded) {
  for (std::size_t offset = 0; offset + signal.size() <= recorded.size(); ++offset) {
    if (std::equal(signal.begin(), signal.end(), recorded.begin() + offset)) {
      return static_cast<long>(offset);
    }
  }
  return -1;
}

StreamSettings PlayIntoTheSimulator() {
  StreamSettings settings;
  settings.playbackId = PrivatePulse::kPlay;
  settings.captureId = PrivatePulse::kPlayIn;
  settings.captureChannels = 2;
  return settings;
}

using RtAudioSoundCardTest = PrivatePulseTest;

TEST_F(RtAudioSoundCardTest, ListsTheSoundServersSinksAndSourcesByName) {
  RtAudioSoundCard card;
  auto devices = card.Devices();
  ASSERT_TRUE(devices) << devices.failure().reason;
  auto find = [&](const std::string& id) {
    auto device = std::find_if(devices->begin(), devices->end(),
                               [&](const SoundDevice& d) { return d.id == id; });
    return device == devices->end() ? SoundDevice{} : *device;
  };
  for (const char* sink : {PrivatePulse::kPlay, PrivatePulse::kRoom}) {
    EXPECT_EQ(find(sink).outputChannels, 2) << sink;
    EXPECT_EQ(find(sink).inputChannels, 0) << sink;
  }
  for (const char* source : {PrivatePulse::kPlayIn, PrivatePulse::kMic}) {
    EXPECT_EQ(find(source).inputChannels, 2) << source;
    EXPECT_EQ(find(source).outputChannels, 0) << source;
  }
  EXPECT_TRUE(find(PrivatePulse::kPlay).defaultOutput);
  EXPECT_TRUE(find(PrivatePulse::kMic).defaultInput);
  // The ids hold from one listing to the next.
  auto again = card.Devices();
  ASSERT_TRUE(again);
  std::vector<std::string> first, second;
  for (const auto& d : *devices) first.push_back(d.id);
  for (const auto& d : *again) second.push_back(d.id);
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  EXPECT_EQ(first, second);

  StreamSettings settings = PlayIntoTheSimulator();
  settings.playbackId = "Speakers that are not there";
  auto started = card.Start(
      settings, [](const float*, float*, std::size_t) {}, [](std::string) {});
  ASSERT_FALSE(started);
  EXPECT_EQ(started.failure().reason,
            "The sound device \"Speakers that are not there\" is not there.");
  // A name from outside reaches a terminal as printable text.
  settings.playbackId = "Speakers\x1b[2J";
  started = card.Start(
      settings, [](const float*, float*, std::size_t) {}, [](std::string) {});
  ASSERT_FALSE(started);
  EXPECT_EQ(started.failure().reason, "The sound device \"Speakers\\x1b[2J\" is not there.");
  settings.playbackId = PrivatePulse::kMic;
  started = card.Start(
      settings, [](const float*, float*, std::size_t) {}, [](std::string) {});
  ASSERT_FALSE(started);
  EXPECT_EQ(started.failure().reason, "The sound device \"korvel_mic\" cannot play.");
}

// The offset is the same take after take on an idle machine; a busy one
// without realtime rights can start a stream a block later, which is why
// arrivals across takes need a loopback reference.
TEST_F(RtAudioSoundCardTest, WhatIsPlayedComesBackBitExactAfterTheStreamsOffset) {
  RtAudioSoundCard card;
  const std::vector<float> signal = Noise(24000);
  std::optional<Take> take;
  // A take the card says a busy machine spoiled is taken again, once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    take.emplace(card, PlayIntoTheSimulator(), signal, 9600);
    ASSERT_TRUE(take->Start()) << take->failure().reason;
    if (PollToEnd(*take) == Take::State::Done ||
        take->failure().reason.find("stopped for a moment") == std::string::npos) {
      break;
    }
  }
  ASSERT_EQ(take->Poll(), Take::State::Done) << take->failure().reason;
  const auto recording = take->Recording();
  ASSERT_EQ(recording.size(), 2u);
  const long offset = OffsetOf(signal, recording[0]);
  ASSERT_GE(offset, 0) << "the signal did not come back whole";
  EXPECT_EQ(OffsetOf(signal, recording[1]), offset);
  // Silence before it: nothing else reached the sink.
  EXPECT_TRUE(std::all_of(recording[0].begin(), recording[0].begin() + offset,
                          [](float s) { return s == 0.0f; }));
  RecordProperty("offset", static_cast<int>(offset));
  std::cout << "capture-to-playback offset: " << offset << " frames\n";
}

TEST_F(RtAudioSoundCardTest, OneChannelRecordedIsTheFirstNotAMixOfAll) {
  // Left plays the noise, right plays silence; one channel recorded.
  const std::vector<float> signal = Noise(4800);
  std::vector<float> recorded(4 * 4800);
  std::atomic<std::size_t> frame = 0;
  std::string fault;  // written before Stop returns, read after
  RtAudioSoundCard card;
  StreamSettings settings = PlayIntoTheSimulator();
  settings.playbackChannels = 2;
  settings.captureChannels = 1;
  ASSERT_TRUE(card.Start(
      settings,
      [&](const float* in, float* out, std::size_t frames) {
        for (std::size_t i = 0; i < frames; ++i, ++frame) {
          out[2 * i] = frame < signal.size() ? signal[frame] : 0.0f;
          out[2 * i + 1] = 0.0f;
          if (frame < recorded.size()) recorded[frame] = in[i];
        }
      },
      [&](std::string reason) { fault = reason; }));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (frame < recorded.size() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  card.Stop();  // the recording is read once the callback no longer runs
  ASSERT_GE(frame, recorded.size()) << fault;
  EXPECT_GE(OffsetOf(signal, recorded), 0) << "the server mixed the right channel in";
}

TEST_F(RtAudioSoundCardTest, ASoundServerKilledMidTakeFailsTheTakeInWords) {
  RtAudioSoundCard card;
  Take take(card, PlayIntoTheSimulator(), Noise(5 * 48000), 4800);
  ASSERT_TRUE(take.Start()) << take.failure().reason;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  pulse_->Kill();
  ASSERT_EQ(PollToEnd(take, std::chrono::seconds(5)), Take::State::Failed);
  // RtAudio's words for a read or a write that failed, after ours.
  EXPECT_EQ(take.failure().reason.rfind("The sound device stopped: audio ", 0), 0u)
      << take.failure().reason;
  EXPECT_NE(take.failure().reason.find("Connection terminated."), std::string::npos)
      << take.failure().reason;
  // And the card says so again in words, without a hang.
  auto devices = RtAudioSoundCard(RtAudioSoundCard::SoundServerOnly()).Devices();
  EXPECT_FALSE(devices);
}

TEST_F(RtAudioSoundCardTest, ADeviceUnpluggedMidTakeFailsTheTakeThoughTheServerMovesItsSound) {
  RtAudioSoundCard card;
  StreamSettings settings;
  settings.playbackId = PrivatePulse::kRoom;
  settings.captureId = PrivatePulse::kMic;
  Take take(card, settings, Noise(3 * 48000), 4800);
  ASSERT_TRUE(take.Start()) << take.failure().reason;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(pulse_->Unplug(PrivatePulse::kRoom));
  ASSERT_EQ(PollToEnd(take, std::chrono::seconds(5)), Take::State::Failed);
  // Said by the look at the devices or, on a busy machine, by the pause
  // while the server moves the stream, whichever comes first.
  const std::string& reason = take.failure().reason;
  EXPECT_TRUE(reason == "The sound device \"korvel_room\" was disconnected." ||
              reason == "The sound device stopped delivering sound." ||
              reason.rfind("The sound stopped for a moment", 0) == 0)
      << reason;
}

TEST_F(RtAudioSoundCardTest, ASoundServerThatHangsMidTakeFailsTheTakeInWords) {
  RtAudioSoundCard card;
  Take take(card, PlayIntoTheSimulator(), Noise(5 * 48000), 4800);
  ASSERT_TRUE(take.Start()) << take.failure().reason;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  pulse_->Signal(SIGSTOP);
  ASSERT_EQ(PollToEnd(take, std::chrono::seconds(5)), Take::State::Failed);
  EXPECT_EQ(take.failure().reason, "The sound device stopped delivering sound.");
  pulse_->Signal(SIGCONT);
}

// A sound server that is not there while the test runs.
class NoSoundServer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = getenv("PULSE_SERVER")) saved_ = old;
    setenv("PULSE_SERVER", "unix:/nonexistent/korvel/native", 1);
  }
  void TearDown() override {
    saved_ ? setenv("PULSE_SERVER", saved_->c_str(), 1) : unsetenv("PULSE_SERVER");
  }
  std::optional<std::string> saved_;
};

TEST_F(NoSoundServer, NoSoundSystemIsSaidInWords) {
  // No other sound system asked: a machine with a sound card would list it.
  RtAudioSoundCard card(RtAudioSoundCard::SoundServerOnly());
  auto devices = card.Devices();
  ASSERT_FALSE(devices);
  EXPECT_EQ(devices.failure().reason,
            "No sound system was found: no sound server answers and no sound card is listed.");
  auto started = card.Start(
      {}, [](const float*, float*, std::size_t) {}, [](std::string) {});
  ASSERT_FALSE(started);
  EXPECT_EQ(started.failure().reason, devices.failure().reason);
}

TEST_F(NoSoundServer, LookingForDevicesWritesNothingToStderr) {
  // Every sound system asked, ALSA's library among them.
  RtAudioSoundCard card;
  testing::internal::CaptureStderr();
  auto devices = card.Devices();
  auto started = card.Start(
      {}, [](const float*, float*, std::size_t) {}, [](std::string) {});
  card.Stop();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace korvel
