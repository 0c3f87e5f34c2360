#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/result.h"

namespace korvel {

struct SoundDevice {
  std::string id;    // what StreamSettings names; stable between two listings
  std::string name;  // for a person
  int inputChannels = 0;
  int outputChannels = 0;
  bool defaultInput = false;
  bool defaultOutput = false;
};

struct StreamSettings {
  std::string playbackId;  // empty: the system's default
  std::string captureId;   // empty: the system's default
  int sampleRate = 48000;
  int playbackChannels = 1;  // the sweep goes to every playback channel
  int captureChannels = 1;   // 2 when the second input is a loopback reference
  int blockFrames = 480;     // 10 ms
};

// On the sound card's thread: `in` holds frames * captureChannels samples,
// `out` takes frames * playbackChannels, both interleaved.
using DuplexProcess = std::function<void(const float* in, float* out, std::size_t frames)>;

// A sound card with one full-duplex stream at a time.
class SoundCard {
 public:
  virtual ~SoundCard() = default;
  // The devices there are now; fails in words when there is no sound system.
  virtual Result<std::vector<SoundDevice>> Devices() = 0;
  // onFault (any thread, at most once a stream) says in words why the stream
  // stopped: a device that vanished, an overrun that broke the take, a
  // stream that stopped delivering. It must not call Stop itself.
  virtual Result<> Start(const StreamSettings& settings, DuplexProcess process,
                         std::function<void(std::string reason)> onFault) = 0;
  // Idempotent; once it returns, neither process nor onFault runs.
  virtual void Stop() = 0;
};

}  // namespace korvel
