#pragma once

#include <string>
#include <vector>

#include "model/dsp_settings.h"
#include "model/result.h"

namespace korvel {

// The whole content of a file, or of standard input for "-"; "cannot read
// PATH" when it cannot be read.
Result<std::string> ReadInput(const std::string& path);

// The settings of a preset file's records as the program holds them after
// loading (one record, or 20 for a group file); "File damaged." for anything
// else.
Result<std::vector<DspSettings>> SettingsFromPresetFile(const std::string& content);

// The settings of a single-preset file, which the program can load into its
// model; a group file is refused with a reason that says so.
Result<DspSettings> SettingsFromSinglePresetFile(const std::string& content);

}  // namespace korvel
