#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/sound_card.h"

class RtAudio;

namespace korvel {

// The sound card through RtAudio. On Linux it speaks to the sound server
// (PulseAudio, or PipeWire in its place) where one answers, since that lists
// every sink and source by name, and to ALSA's devices where none does.
// Device ids are the names RtAudio lists. RtAudio's own messages never reach
// stderr: they become the failure's words.
class RtAudioSoundCard : public SoundCard {
 public:
  // How the stream's threads are scheduled. Raised: before ordinary threads
  // where the system allows it, so a busy machine does not start a take a
  // block late; a stream that does heavy work on its thread (a simulator)
  // stays Ordinary, or it starves the sound server.
  enum class Threads { Raised, Ordinary };
  // The RtAudio APIs to try, in order (RtAudio::Api values); empty: this
  // platform's usual order.
  explicit RtAudioSoundCard(std::vector<int> apis = {}, Threads threads = Threads::Raised);
  // The sound server's API alone.
  static std::vector<int> SoundServerOnly();
  ~RtAudioSoundCard() override;
  RtAudioSoundCard(const RtAudioSoundCard&) = delete;
  RtAudioSoundCard& operator=(const RtAudioSoundCard&) = delete;

  Result<std::vector<SoundDevice>> Devices() override;
  Result<> Start(const StreamSettings& settings, DuplexProcess process,
                 std::function<void(std::string reason)> onFault) override;
  void Stop() override;

  // Called by RtAudio's callbacks; public for them alone.
  void Deliver(const float* in, float* out, std::size_t frames);
  void Fault(const std::string& reason);

 private:
  void Watch();
  // A watched device that is no longer there.
  std::optional<std::string> Gone() const;

  std::vector<int> apis_;
  Threads threads_;
  std::shared_ptr<RtAudio> stream_;  // the open stream's RtAudio, while one runs
  std::thread watchdog_;
  // Guards process_, onFault_ and active_: once Stop has set active_ false
  // under it, neither runs again.
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool active_ = false;
  DuplexProcess process_;
  std::function<void(std::string)> onFault_;
  std::atomic<std::uint64_t> blocks_{0};
  std::size_t playbackChannels_ = 1;
  std::size_t captureChannels_ = 1;  // what the take records
  std::size_t openedCapture_ = 1;    // what the stream opened
  std::vector<float> captured_;      // the take's channels of a block
  // The card's thread alone: when the last block came, and how long a wait
  // lets the sound run dry.
  std::optional<std::chrono::steady_clock::time_point> lastBlock_;
  std::chrono::duration<double> starvedAfter_{0.06};
  // The sound server's devices the stream runs on, watched while it runs.
  std::vector<std::string> watched_;
};

}  // namespace korvel
