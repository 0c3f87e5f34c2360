// The sound part's one entry: the program's sound card through RtAudio.

#include "audio/sound_part.h"

#include <type_traits>

#include "audio/rtaudio_sound_card.h"
#include "parts/part_export.h"

KORVEL_PART_EXPORT korvel::SoundCard* korvel_sound_make_card() {
  // Nothing may escape into the program through a C function.
  try {
    return new korvel::RtAudioSoundCard();
  } catch (...) {
    return nullptr;
  }
}

static_assert(std::is_same_v<decltype(&korvel_sound_make_card), korvel::MakeSoundCardFunction>,
              "the program calls it as MakeSoundCardFunction");
