#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "audio/sound_card.h"
#include "model/result.h"

namespace korvel {

// One signal played and recorded at once: the signal goes to every playback
// channel, and captureChannels are recorded from the first played frame
// until signal.size() + tailFrames frames are in.
class Take {
 public:
  Take(SoundCard& card, StreamSettings settings, std::vector<float> signal, std::size_t tailFrames);
  ~Take();
  Take(const Take&) = delete;
  Take& operator=(const Take&) = delete;

  Result<> Start();
  enum class State { Running, Done, Failed };
  // Never waits for the take; at its end it stops the stream, which returns
  // as soon as the card's callback has.
  State Poll();
  double Progress() const;         // 0..1
  const Failure& failure() const;  // when Failed: in words
  // When Done: one vector per capture channel, signal.size() + tailFrames long.
  std::vector<std::vector<float>> Recording() const;
  void Cancel();  // stops the stream; the take fails as cancelled

 private:
  void Process(const float* in, float* out, std::size_t frames);
  void Fault(std::string reason);
  void End(State state, Failure failure = {});

  SoundCard& card_;
  StreamSettings settings_;
  std::vector<float> signal_;
  std::size_t totalFrames_;
  // Written by the card's thread up to framesIn_, read here once it is
  // all in and the stream has stopped.
  std::vector<std::vector<float>> recording_;
  std::atomic<std::size_t> framesIn_{0};
  std::atomic<bool> faulted_{false};
  std::mutex faultMutex_;
  std::string faultReason_;
  bool streaming_ = false;
  State state_ = State::Running;
  Failure failure_;
};

}  // namespace korvel
