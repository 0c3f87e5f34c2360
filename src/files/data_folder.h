#pragma once

#include <string>

namespace korvel {

// Where the program keeps files of its own (snapshots, the processor's
// settings at each connect): ${XDG_DATA_HOME:-~/.local/share}/korvel-controller
// on Linux, the system's place for application data elsewhere.
std::string ProgramDataFolder();

}  // namespace korvel
