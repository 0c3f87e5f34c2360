#include "cli/kit/preset_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "model/printable_text.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {

std::string InputName(const std::string& path) {
  return path == "-" ? "standard input" : PrintableText(path);
}

Result<std::string> ReadInput(const std::string& path, std::size_t maxBytes) {
  const std::string name = InputName(path);
  std::FILE* file = stdin;
  if (path != "-") {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
      return Failure{EISDIR, name + " is a directory"};
    file = std::fopen(path.c_str(), "rb");
    if (!file) return Failure{errno, "cannot read " + name + ": " + std::strerror(errno)};
  }
  // One byte more than the limit tells a file at the limit from a longer one.
  std::string content(maxBytes + 1, '\0');
  errno = 0;
  content.resize(std::fread(content.data(), 1, content.size(), file));
  const bool failed = std::ferror(file);
  const int reason = errno;
  if (file != stdin) std::fclose(file);
  if (failed) {
    return Failure{reason,
                   "cannot read " + name + ": " + (reason ? std::strerror(reason) : "read error")};
  }
  if (content.size() > maxBytes) {
    return Failure{EFBIG, name + " is larger than " + std::to_string(maxBytes >> 20) +
                              " MiB, more than any file of its kind"};
  }
  return content;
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
  if (records->size() != 1) {
    return Failure{0, "a group file holds 20 presets; give a single-preset file"};
  }
  return records->front();
}

}  // namespace korvel
