/*
 * Turns a file or standard input into decoded settings. The content passes through
 * JoinPresetLines, is classified, and is then decoded record by record. The single-preset reader
 * uses the same path and only adds a check of the count. Failures travel back inside the Result.
 */
#include "cli/preset_input.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <iterator>

#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {

Result<std::string> ReadInput(const std::string& path) {
  if (path == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), {});
  }
  // Binary mode keeps CR LF as stored on Windows too.
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failure{errno, "cannot read " + path};
  return std::string(std::istreambuf_iterator<char>(file), {});
}

Result<std::vector<DspSettings>> SettingsFromPresetFile(const std::string& content) {
  const std::string text = JoinPresetLines(content);
  const PresetFileKind kind = ClassifyPresetText(text);
  if (kind == PresetFileKind::Invalid) return Failure{0, "File damaged."};
  const int records = kind == PresetFileKind::Group ? kGroupRecords : 1;
  std::vector<DspSettings> settings(records);
  for (int k = 0; k < records; ++k) DecodeAndLimitSettingsImage(GroupRecord(text, k), settings[k]);
  return settings;
}

Result<DspSettings> SettingsFromSinglePresetFile(const std::string& content) {
  auto records = SettingsFromPresetFile(content);
  if (!records) return records.failure();
  // The count is 1 or kGroupRecords, so any other than 1 means a group file.
  if (records->size() != 1) {
    return Failure{0, "a group file holds 20 presets; give a single-preset file"};
  }
  return records->front();
}

}  // namespace korvel
