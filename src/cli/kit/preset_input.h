#pragma once

#include <string>
#include <vector>

#include "model/dsp_settings.h"
#include "model/result.h"

namespace korvel {

// Far more than any valid input: a group file is 22 600 bytes, the settings
// as indented JSON about 20 kB. A longer input is refused before it can
// take up the memory.
inline constexpr std::size_t kMaxInputBytes = 1 << 20;

// How messages name an input: its path, or "standard input" for "-".
std::string InputName(const std::string& path);

// The whole content of a file, or of standard input for "-"; the failure
// says why when it cannot be read, is no regular file (a named pipe, a
// device, a folder: read without waiting) or is longer than maxBytes (a
// whole number of MiB).
Result<std::string> ReadInput(const std::string& path, std::size_t maxBytes = kMaxInputBytes);

// The settings of a preset file's records as the program holds them after
// loading (one record, or 20 for a group file); "File damaged." for anything
// else.
Result<std::vector<DspSettings>> SettingsFromPresetFile(const std::string& content);

// The settings of a single-preset file, which the program can load into its
// model; a group file is refused with a reason that says so.
Result<DspSettings> SettingsFromSinglePresetFile(const std::string& content);

}  // namespace korvel
