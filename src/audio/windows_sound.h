#pragma once

namespace korvel {

// Whether Windows has Media Foundation, which RtAudio's WASAPI streams
// convert through. Windows' "N" editions lack it until its pack is
// installed; the programs load it only when a WASAPI stream needs it, so
// they start without it, and the sound card says what is missing.
bool MediaFoundationThere();

}  // namespace korvel
