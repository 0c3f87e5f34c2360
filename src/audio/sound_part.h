#pragma once

namespace korvel {

class SoundCard;

// The program's sound part: the sound card and the sound libraries it needs, in a module
// of its own (parts/part_library.h), so a run that never measures never maps them.
inline constexpr char kSoundPart[] = "korvel_sound";
// Its one function: a new sound card, which the caller deletes (it asks nothing of the
// program, so the part keeps no state of its own beside the program's); null when none
// could be made.
inline constexpr char kMakeSoundCard[] = "korvel_sound_make_card";
using MakeSoundCardFunction = SoundCard* (*)();

}  // namespace korvel
