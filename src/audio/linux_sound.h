#pragma once

#include <chrono>

namespace korvel {

// Whether a sound server (PulseAudio, or PipeWire in its place) answers
// within `limit`. RtAudio's own look neither times out nor forgets a server
// that has gone.
bool SoundServerAnswers(std::chrono::milliseconds limit);

// ALSA's library writes its complaints (no card, a device it cannot parse)
// to stderr; from now on it writes none. What failed reaches the user as
// the failure's words instead.
void SilenceAlsaMessages();

}  // namespace korvel
