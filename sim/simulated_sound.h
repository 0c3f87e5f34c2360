#pragma once

#include <array>
#include <cstddef>

#include "sim/half_band.h"
#include "sim/room.h"
#include "sim/sound_path.h"

namespace korvel::sim {

// What a sound card's full-duplex stream hears from the simulated processor
// in its room, at 48 kHz: the capture is the processor's input (one channel
// feeds both inputs, two feed one each), the playback the room's sum (on
// every playback channel, or with a loopback on the first alone, the second
// then carrying the capture's first channel as it came, as a cable from the
// sound card's output to its second input would). Run on the sound card's
// thread; settings arrive through the mailbox.
class SimulatedSound {
 public:
  SimulatedSound(const Room& room, int captureChannels, int playbackChannels,
                 bool loopback = false);

  SettingsMailbox& mailbox() { return mailbox_; }

  // `in` holds frames * captureChannels samples, `out` takes frames *
  // playbackChannels, both interleaved.
  void Process(const float* in, float* out, std::size_t frames);

 private:
  static constexpr std::size_t kChunk = SoundPath::kMaxBlock / 2;  // frames at 48 kHz
  void ProcessChunk(const float* in, float* out, std::size_t frames);

  int captureChannels_;
  int playbackChannels_;
  bool loopback_;
  SettingsMailbox mailbox_;
  DspSettings settings_;
  SoundPath path_;
  RoomSound room_;
  std::array<Upsampler, kInputCount> up_;
  Downsampler down_;
  std::array<std::array<double, kChunk>, kInputCount> in48_{};
  std::array<std::array<double, 2 * kChunk>, kInputCount> in96_{};
  std::array<std::array<double, 2 * kChunk>, kOutputCount> out96_{};
  std::array<double, 2 * kChunk> sum96_{};
  std::array<double, kChunk> sum48_{};
};

}  // namespace korvel::sim
