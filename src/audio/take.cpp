/*
 * Plays one signal while recording the capture channels beside it. Start sizes the buffers and
 * opens the stream; from then on the card's thread runs Process, which fills the recording and
 * publishes its progress in framesIn_. Fault only notes a reason, because the card forbids
 * stopping from that callback. The owner calls Poll, which turns a full recording or a noted fault
 * into the final state and stops the stream through End.
 */
#include "audio/take.h"

#include <algorithm>
#include <utility>

namespace korvel {

Take::Take(SoundCard& card, StreamSettings settings, std::vector<float> signal,
           std::size_t tailFrames)
    : card_(card),
      settings_(std::move(settings)),
      signal_(std::move(signal)),
      totalFrames_(signal_.size() + tailFrames) {}

Take::~Take() {
  // The stream's callbacks hold `this`, so they must have ended before the members go.
  if (streaming_) card_.Stop();
}

Result<> Take::Start() {
  if (streaming_ || framesIn_.load() > 0 || state_ != State::Running) {
    return Failure{0, "This take has already been started."};
  }
  if (settings_.playbackChannels < 1 || settings_.captureChannels < 1) {
    return Failure{0, "A take needs at least one playback and one capture channel."};
  }
  // Process writes by index, so the vectors have their full length before the card can call it.
  recording_.assign(static_cast<std::size_t>(settings_.captureChannels),
                    std::vector<float>(totalFrames_, 0.0f));
  auto started = card_.Start(
      settings_,
      [this](const float* in, float* out, std::size_t frames) { Process(in, out, frames); },
      [this](std::string reason) { Fault(std::move(reason)); });
  if (!started) {
    // streaming_ is still false here, so End records the failure without calling Stop on the card.
    End(State::Failed, started.failure());
    return started;
  }
  streaming_ = true;
  return {};
}

void Take::Process(const float* in, float* out, std::size_t frames) {
  const auto playback = static_cast<std::size_t>(settings_.playbackChannels);
  const auto capture = static_cast<std::size_t>(settings_.captureChannels);
  // Only this thread writes framesIn_.
  const std::size_t first = framesIn_.load(std::memory_order_relaxed);
  for (std::size_t i = 0; i < frames; ++i) {
    const std::size_t frame = first + i;
    const float sample = frame < signal_.size() ? signal_[frame] : 0.0f;
    std::fill_n(out + i * playback, playback, sample);
    if (frame < totalFrames_) {
      for (std::size_t c = 0; c < capture; ++c) recording_[c][frame] = in[i * capture + c];
    }
  }
  // With 150 frames in total and blocks of 64, the third block starts at 128 and stores min(192,
  // 150) = 150; later blocks play silence and change nothing. The release store makes the samples
  // visible to Poll's acquire load.
  if (first < totalFrames_) {
    framesIn_.store(std::min(first + frames, totalFrames_), std::memory_order_release);
  }
}

void Take::Fault(std::string reason) {
  std::lock_guard lock(faultMutex_);
  // The first reason wins; later ones are dropped.
  if (faulted_.load()) return;
  faultReason_ = std::move(reason);
  faulted_.store(true);
}

Take::State Take::Poll() {
  if (state_ != State::Running || !streaming_) return state_;
  // A fault after the last frame came in spoils nothing.
  if (framesIn_.load(std::memory_order_acquire) == totalFrames_) {
    End(State::Done);
  } else if (faulted_.load()) {
    std::lock_guard lock(faultMutex_);
    End(State::Failed, Failure{0, faultReason_});
  }
  return state_;
}

void Take::End(State state, Failure failure) {
  // Once Stop returns, Process no longer runs, so Recording can copy without a lock.
  if (streaming_) card_.Stop();
  streaming_ = false;
  state_ = state;
  failure_ = std::move(failure);
}

double Take::Progress() const {
  if (totalFrames_ == 0) return state_ == State::Done ? 1.0 : 0.0;
  return static_cast<double>(framesIn_.load(std::memory_order_acquire)) /
         static_cast<double>(totalFrames_);
}

const Failure& Take::failure() const { return failure_; }

std::vector<std::vector<float>> Take::Recording() const {
  if (state_ != State::Done) return {};
  return recording_;
}

void Take::Cancel() {
  if (state_ == State::Running) End(State::Failed, Failure{0, "The measurement was cancelled."});
}

}  // namespace korvel
