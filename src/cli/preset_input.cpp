#include "cli/preset_input.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {

std::string ReadInput(const std::string& path) {
  if (path == "-") {
    return std::string(std::istreambuf_iterator<char>(std::cin), {});
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<DspSettings> SettingsFromPresetFile(const std::string& content) {
  const std::string text = JoinPresetLines(content);
  const PresetFileKind kind = ClassifyPresetText(text);
  if (kind == PresetFileKind::Invalid) throw std::runtime_error("File damaged.");
  const int records = kind == PresetFileKind::Group ? kGroupRecords : 1;
  std::vector<DspSettings> settings(records);
  for (int k = 0; k < records; ++k) DecodeAndLimitSettingsImage(GroupRecord(text, k), settings[k]);
  return settings;
}

DspSettings SettingsFromSinglePresetFile(const std::string& content) {
  std::vector<DspSettings> records = SettingsFromPresetFile(content);
  if (records.size() != 1) {
    throw std::runtime_error("a group file holds 20 presets; give a single-preset file");
  }
  return records[0];
}

}  // namespace korvel
