#include "audio/windows_sound.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace korvel {

bool MediaFoundationThere() {
  // The system's own copy only: never one planted beside the program.
  static const bool there = [] {
    HMODULE module = LoadLibraryExW(L"mfplat.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module) FreeLibrary(module);
    return module != nullptr;
  }();
  return there;
}

}  // namespace korvel
