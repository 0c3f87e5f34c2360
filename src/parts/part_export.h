#pragma once

// Marks a part's extern "C" function as one the program may look up; a part
// is built with every other symbol hidden, so nothing of its own interposes
// on the program's.
#ifdef _WIN32
#define KORVEL_PART_EXPORT extern "C" __declspec(dllexport)
#else
#define KORVEL_PART_EXPORT extern "C" __attribute__((visibility("default")))
#endif
