#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#endif

namespace korvel {

// A windowed program on Windows starts without a console. Started from one,
// it writes its help, its version and the --verbose log there, as on Linux;
// a stream already sent somewhere (a file, a pipe) stays where it goes.
// Called first in main.
inline void WriteToTheStartingConsole() {
#ifdef _WIN32
  const bool outputLoose = GetStdHandle(STD_OUTPUT_HANDLE) == nullptr;
  const bool errorLoose = GetStdHandle(STD_ERROR_HANDLE) == nullptr;
  if (!(outputLoose || errorLoose) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (outputLoose) std::freopen("CONOUT$", "w", stdout);
  if (errorLoose) std::freopen("CONOUT$", "w", stderr);
#endif
}

}  // namespace korvel
