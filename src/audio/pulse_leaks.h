#pragma once

// Included by the sound card's source and by the card that loads it from the sound part:
// LeakSanitizer asks the program itself (never a module it loads) for its suppressions, so
// each program that may list sound devices carries them. Weak, as more than one source of a
// program may define them.
#if defined(__SANITIZE_ADDRESS__)
// RtAudio 5.2 never frees the requests of its sound server listing (a few dozen bytes a
// listing, allocated in libpulse, whose frames the sanitizer's fast unwinding cannot walk
// back to RtAudio); LeakSanitizer leaves them.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libpulse.so\n";
}
#endif
