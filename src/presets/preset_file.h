#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/settings_image.h"

namespace korvel {

// Preset files: a single preset is one line of 1128 hex characters, a group
// file 20 such lines (slot 1 first); 8-bit text with CR LF line ends.
inline constexpr int kGroupRecords = 20;
// No preset file is larger than a group file with its line ends.
inline constexpr std::size_t kPresetFileMaxBytes = kGroupRecords * (kImageChars + 2);

enum class PresetFileKind { Invalid, Single, Group };

// All lines joined without their line ends: where the breaks fall does not matter.
std::string JoinPresetLines(std::string_view fileContent);

// Single: exactly 1128 characters; group: exactly 22560; every pair hexadecimal.
PresetFileKind ClassifyPresetText(std::string_view joined);

// Record k (0..19) of a group text.
std::string_view GroupRecord(std::string_view groupText, int k);

// The file content for the given records: each one line ending in CR LF.
std::string FormatPresetFile(const std::vector<std::string>& records);

}  // namespace korvel
