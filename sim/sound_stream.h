#pragma once

#include <functional>
#include <memory>
#include <string>

#include "audio/sound_card.h"
#include "model/dsp_settings.h"
#include "model/result.h"
#include "sim/room.h"
#include "sim/simulated_sound.h"

namespace korvel::sim {

// The devices korvel-sim hears and plays on: a device's id or its name as
// the sound card lists them; empty for the system's default. With a
// loopback the second playback channel carries what the capture heard.
struct SoundDevices {
  std::string capture;
  std::string playback;
  bool loopback = false;
};

// The simulated processor on a sound card: one full-duplex stream whose
// capture is the processor's input and whose playback is the room's sum.
class SoundStream {
 public:
  SoundStream(SoundCard& card, Room room);
  ~SoundStream();

  // Starts the stream with the settings the processor holds; says which
  // devices it took, or fails in words (no sound system, no such device).
  // onFault (any thread) says why a running stream stopped.
  Result<std::string> Start(const SoundDevices& devices, const DspSettings& settings,
                            std::function<void(std::string reason)> onFault);
  // The processor's settings now; handed to the sound only when they changed.
  void Follow(const DspSettings& settings);
  void Stop();

 private:
  SoundCard& card_;
  Room room_;
  std::unique_ptr<SimulatedSound> sound_;
  DspSettings followed_;
};

}  // namespace korvel::sim
