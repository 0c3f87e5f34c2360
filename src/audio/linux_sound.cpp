/*
 * Asks the sound server whether it is ready and which sinks and sources it has, over a connection
 * made for that one call; apart from that, it mutes ALSA's error output and changes the calling
 * thread's scheduling. Connecting and listing both advance by turning the query's own loop, so one
 * deadline covers them together.
 */
#include "audio/linux_sound.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <pulse/pulseaudio.h>
#include <sched.h>

namespace korvel {

namespace {

// A connection to the sound server on a loop of our own, every wait bounded
// by the deadline.
class ServerQuery {
 public:
  // With a limit of 300 ms, a connection that takes 200 leaves 100 for both listings.
  explicit ServerQuery(std::chrono::milliseconds limit)
      : deadline_(std::chrono::steady_clock::now() + limit), loop_(pa_mainloop_new()) {
    if (!loop_) return;
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Korvel");
    if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      return;
    }
    while (Iterate()) {
      const pa_context_state_t state = pa_context_get_state(context_);
      if (state == PA_CONTEXT_READY) {
        ready_ = true;
        return;
      }
      // A failed or terminated context can't become ready, so this returns at once instead of
      // using up the deadline.
      if (!PA_CONTEXT_IS_GOOD(state)) return;
    }
  }
  ~ServerQuery() {
    if (context_) {
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    if (loop_) pa_mainloop_free(loop_);
  }
  ServerQuery(const ServerQuery&) = delete;
  ServerQuery& operator=(const ServerQuery&) = delete;

  bool ready() const { return ready_; }
  pa_context* context() { return context_; }

  // Runs `operation` to its end; false when the deadline came first.
  bool Finish(pa_operation* operation) {
    if (!operation) return false;
    bool done = false;
    while (Iterate()) {
      if (pa_operation_get_state(operation) != PA_OPERATION_RUNNING) {
        done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
        break;
      }
    }
    // After a timeout this keeps the callback from running later, when the caller's vector it
    // writes to may be gone; on a finished operation it changes nothing.
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return done;
  }

 private:
  // One event, waiting 10 ms at most; false once the deadline has passed.
  bool Iterate() {
    if (std::chrono::steady_clock::now() >= deadline_) return false;
    pa_mainloop_prepare(loop_, 10000);
    pa_mainloop_poll(loop_);
    pa_mainloop_dispatch(loop_);
    return true;
  }

  std::chrono::steady_clock::time_point deadline_;
  pa_mainloop* loop_;
  pa_context* context_ = nullptr;
  bool ready_ = false;
};

template <class Info>
void AddDescription(pa_context*, const Info* info, int eol, void* names) {
  // The end of the list comes as a call of its own, with eol set and no info.
  if (eol || !info) return;
  const char* description = pa_proplist_gets(info->proplist, PA_PROP_DEVICE_DESCRIPTION);
  static_cast<std::vector<std::string>*>(names)->push_back(description ? description : "");
}

void Quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool SoundServerAnswers(std::chrono::milliseconds limit) { return ServerQuery(limit).ready(); }

std::optional<std::vector<std::string>> SoundServerDevices(std::chrono::milliseconds limit) {
  ServerQuery query(limit);
  if (!query.ready()) return std::nullopt;
  std::vector<std::string> names;
  // Sinks and sources collect in one list. If either listing can't be finished, nothing is
  // returned, since a partial list would make a present device look gone.
  if (!query.Finish(
          pa_context_get_sink_info_list(query.context(), &AddDescription<pa_sink_info>, &names)) ||
      !query.Finish(pa_context_get_source_info_list(query.context(),
                                                    &AddDescription<pa_source_info>, &names))) {
    return std::nullopt;
  }
  return names;
}

void SilenceAlsaMessages() { snd_lib_error_set_handler(&Quiet); }

void RaiseThisThread() {
  sched_param lowest{};
  lowest.sched_priority = sched_get_priority_min(SCHED_RR);
  pthread_setschedparam(pthread_self(), SCHED_RR, &lowest);
}

void LowerThisThread() {
  // Ordinary scheduling takes no priority but 0, which the empty braces give.
  sched_param ordinary{};
  pthread_setschedparam(pthread_self(), SCHED_OTHER, &ordinary);
}

}  // namespace korvel
