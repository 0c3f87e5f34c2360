#pragma once

#include <chrono>

namespace korvel {

// Whether a sound server (PulseAudio, or PipeWire in its place) answers
// within `limit`. RtAudio's own look neither times out nor forgets a server
// that has gone.
bool SoundServerAnswers(std::chrono::milliseconds limit);

}  // namespace korvel
