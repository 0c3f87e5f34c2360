#include "audio/linux_sound.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <pulse/pulseaudio.h>
#include <sched.h>

namespace korvel {

bool SoundServerAnswers(std::chrono::milliseconds limit) {
  pa_mainloop* loop = pa_mainloop_new();
  if (!loop) return false;
  pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Korvel");
  bool ready = false;
  if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      const pa_context_state_t state = pa_context_get_state(context);
      if (state == PA_CONTEXT_READY) {
        ready = true;
        break;
      }
      if (!PA_CONTEXT_IS_GOOD(state)) break;
      // Waits at most 10 ms for the next event.
      pa_mainloop_prepare(loop, 10000);
      pa_mainloop_poll(loop);
      pa_mainloop_dispatch(loop);
    }
    pa_context_disconnect(context);
  }
  if (context) pa_context_unref(context);
  pa_mainloop_free(loop);
  return ready;
}

namespace {
void Quiet(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void SilenceAlsaMessages() { snd_lib_error_set_handler(&Quiet); }

void RaiseThisThread() {
  sched_param lowest{};
  lowest.sched_priority = sched_get_priority_min(SCHED_RR);
  pthread_setschedparam(pthread_self(), SCHED_RR, &lowest);
}

void LowerThisThread() {
  sched_param ordinary{};
  pthread_setschedparam(pthread_self(), SCHED_OTHER, &ordinary);
}

}  // namespace korvel
