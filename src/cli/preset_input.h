#pragma once

#include <string>
#include <vector>

#include "model/dsp_settings.h"

namespace korvel {

// Far more than any valid input: a group file is 22 600 bytes, the settings
// as indented JSON about 20 kB. A longer input is refused before it can
// take up the memory.
inline constexpr std::size_t kMaxInputBytes = 1 << 20;

// How messages name an input: its path, or "standard input" for "-".
std::string InputName(const std::string& path);

// The whole content of a file, or of standard input for "-". Throws
// std::runtime_error, saying why, when it cannot be read, is a directory or
// is longer than kMaxInputBytes.
std::string ReadInput(const std::string& path);

// The settings of a preset file's records as the program holds them after
// loading (one record, or 20 for a group file). Throws std::runtime_error
// "File damaged." for anything else.
std::vector<DspSettings> SettingsFromPresetFile(const std::string& content);

// The settings of a single-preset file, which the program can load into its
// model; a group file is refused with a message that says so.
DspSettings SettingsFromSinglePresetFile(const std::string& content);

}  // namespace korvel
