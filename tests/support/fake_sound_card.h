#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/sound_card.h"

namespace korvel {

// A sound card in memory whose stream runs on a thread of its own, block by
// block, at `speed` times real time (0: as fast as it can). What it plays
// goes through `room` and comes back on its input `delayFrames` later, so a
// take records the room's answer delayed by exactly that many frames.
class FakeSoundCard : public SoundCard {
 public:
  // The played frames (playbackChannels interleaved) to what the room makes
  // of them (captureChannels interleaved), `frames` of each, block by block.
  using Room = std::function<void(const float* played, float* heard, std::size_t frames,
                                  const StreamSettings& settings)>;

  std::vector<SoundDevice> devices{{"fake", "Fake sound card", 2, 2, true, true}};
  bool noSoundSystem = false;                    // Devices and Start fail as with no sound server
  std::size_t delayFrames = 960;                 // at least one block
  double speed = 8;                              // times real time; 0: unpaced
  std::optional<std::size_t> vanishAfterFrames;  // the device goes away after so many frames
  Room room = CopyFirstChannel;
  // What the last Start asked for.
  std::optional<StreamSettings> started;

  // The default room: the first played channel on every capture channel.
  static void CopyFirstChannel(const float* played, float* heard, std::size_t frames,
                               const StreamSettings& settings) {
    for (std::size_t i = 0; i < frames; ++i) {
      std::fill_n(heard + i * settings.captureChannels, settings.captureChannels,
                  played[i * settings.playbackChannels]);
    }
  }

  ~FakeSoundCard() override { Stop(); }

  Result<std::vector<SoundDevice>> Devices() override {
    if (noSoundSystem) return Failure{0, "No sound system is running."};
    return devices;
  }

  Result<> Start(const StreamSettings& settings, DuplexProcess process,
                 std::function<void(std::string)> onFault) override {
    if (noSoundSystem) return Failure{0, "No sound system is running."};
    if (thread_.joinable()) return Failure{0, "The sound card is already in use."};
    if (devices.empty()) return Failure{0, "No sound device was found."};
    for (const auto* id : {&settings.playbackId, &settings.captureId}) {
      if (!id->empty() && std::none_of(devices.begin(), devices.end(),
                                       [&](const SoundDevice& d) { return d.id == *id; })) {
        return Failure{0, "The sound device \"" + *id + "\" is not there."};
      }
    }
    if (delayFrames < static_cast<std::size_t>(settings.blockFrames)) {
      return Failure{0, "The fake's delay is shorter than a block."};
    }
    started = settings;
    stop_ = false;
    streaming_ = true;
    thread_ =
        std::thread(&FakeSoundCard::Run, this, settings, std::move(process), std::move(onFault),
                    vanishAfterFrames.value_or(std::numeric_limits<std::size_t>::max()));
    return {};
  }

  void Stop() override {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

  // The device goes away now, mid-stream.
  void Vanish() { vanishNow_ = true; }
  bool Running() const { return streaming_; }
  std::size_t FramesRun() const { return framesRun_; }

 private:
  void Run(StreamSettings settings, DuplexProcess process, std::function<void(std::string)> onFault,
           std::size_t vanishAfter) {
    const auto block = static_cast<std::size_t>(settings.blockFrames);
    const auto capture = static_cast<std::size_t>(settings.captureChannels);
    std::deque<float> line(delayFrames * capture, 0.0f);
    std::vector<float> in(block * capture), out(block * settings.playbackChannels),
        heard(block * capture);
    const auto begin = std::chrono::steady_clock::now();
    framesRun_ = 0;
    while (!stop_) {
      if (vanishNow_ || framesRun_ >= vanishAfter) {
        vanishNow_ = false;
        streaming_ = false;
        onFault("The sound device was disconnected.");
        return;
      }
      std::copy_n(line.begin(), in.size(), in.begin());
      line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(in.size()));
      process(in.data(), out.data(), block);
      room(out.data(), heard.data(), block, settings);
      line.insert(line.end(), heard.begin(), heard.end());
      framesRun_ += block;
      if (speed > 0) {
        std::this_thread::sleep_until(
            begin + std::chrono::duration<double>(static_cast<double>(framesRun_) /
                                                  (settings.sampleRate * speed)));
      }
    }
    streaming_ = false;
  }

  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> vanishNow_{false};
  std::atomic<bool> streaming_{false};
  std::atomic<std::size_t> framesRun_{0};
};

}  // namespace korvel
