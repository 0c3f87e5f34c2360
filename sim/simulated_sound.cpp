/*
 * Carries interleaved 48 kHz frames through the processor and the room, which run at 96 kHz: each
 * input is upsampled, SoundPath makes the outputs, RoomSound sums them, and the sum is downsampled
 * for playback.
 */
#include "sim/simulated_sound.h"

#include <algorithm>

namespace korvel::sim {

// At least one channel each keeps the sample indexing valid. The loopback writes a second playback
// channel, so it is dropped when there is none.
SimulatedSound::SimulatedSound(const Room& room, int captureChannels, int playbackChannels,
                               bool loopback)
    : captureChannels_(std::max(captureChannels, 1)),
      playbackChannels_(std::max(playbackChannels, 1)),
      loopback_(loopback && playbackChannels_ > 1),
      room_(room) {}

void SimulatedSound::Process(const float* in, float* out, std::size_t frames) {
  // Taken once per call, so all chunks of a call run with the same settings.
  if (mailbox_.TakeInto(settings_)) path_.Apply(settings_);
  // The work buffers hold 2048 frames, so a call with 5000 runs as 2048, 2048 and 904.
  for (std::size_t done = 0; done < frames;) {
    const std::size_t n = std::min(kChunk, frames - done);
    ProcessChunk(in + done * captureChannels_, out + done * playbackChannels_, n);
    done += n;
  }
}

void SimulatedSound::ProcessChunk(const float* in, float* out, std::size_t frames) {
  const std::size_t fast = 2 * frames;
  for (int i = 0; i < kInputCount; ++i) {
    // A mono capture feeds both inputs.
    const int channel = std::min(i, captureChannels_ - 1);
    for (std::size_t k = 0; k < frames; ++k) in48_[i][k] = in[k * captureChannels_ + channel];
    up_[i].Process(std::span(in48_[i]).first(frames), std::span(in96_[i]).first(fast));
  }
  std::array<std::span<double>, kOutputCount> outputs;
  for (int o = 0; o < kOutputCount; ++o) outputs[o] = std::span(out96_[o]).first(fast);
  path_.Process(std::span(in96_[0]).first(fast), std::span(in96_[1]).first(fast), outputs);
  room_.Process(outputs, std::span(sum96_).first(fast));
  down_.Process(std::span(sum96_).first(fast), std::span(sum48_).first(frames));
  for (std::size_t k = 0; k < frames; ++k) {
    float* frame = out + k * playbackChannels_;
    std::fill_n(frame, playbackChannels_, static_cast<float>(sum48_[k]));
    // Overwrites the room's sum that the fill just put there.
    if (loopback_) frame[1] = in[k * captureChannels_];
  }
}

}  // namespace korvel::sim
