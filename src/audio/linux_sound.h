#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// Whether a sound server (PulseAudio, or PipeWire in its place) answers
// within `limit`. RtAudio's own look neither times out nor forgets a server
// that has gone.
bool SoundServerAnswers(std::chrono::milliseconds limit);

// The descriptions of the sound server's sinks and sources now (what
// RtAudio names its devices by), or nothing when it does not answer within
// `limit`. The server moves the streams of a device that goes away to
// another without a word: this is how a stream learns it.
std::optional<std::vector<std::string>> SoundServerDevices(std::chrono::milliseconds limit);

// ALSA's library writes its complaints (no card, a device it cannot parse)
// to stderr; from now on it writes none. What failed reaches the user as
// the failure's words instead.
void SilenceAlsaMessages();

// The calling thread, and the threads it makes from now on, run before
// ordinary threads where the system allows it: a duplex stream that starts
// late on a busy machine sets its capture-to-playback offset a block later.
// Where it is not allowed, nothing changes.
void RaiseThisThread();
// Back to an ordinary thread.
void LowerThisThread();

}  // namespace korvel
