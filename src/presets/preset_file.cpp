/*
 * Converts between the content of preset files and their records of hex text. A reader joins the
 * lines first and classifies the result, and takes records out with GroupRecord only when the text
 * is a group.
 */
#include "presets/preset_file.h"

#include "model/hex.h"
#include "model/settings_image.h"

namespace korvel {

std::string JoinPresetLines(std::string_view fileContent) {
  std::string joined;
  joined.reserve(fileContent.size());
  for (char c : fileContent) {
    if (c != '\r' && c != '\n') joined += c;
  }
  return joined;
}

PresetFileKind ClassifyPresetText(std::string_view joined) {
  const bool hex = BytesFromHexText(joined).has_value();
  if (hex && joined.size() == static_cast<std::size_t>(kImageChars)) return PresetFileKind::Single;
  if (hex && joined.size() == static_cast<std::size_t>(kImageChars) * kGroupRecords) {
    return PresetFileKind::Group;
  }
  return PresetFileKind::Invalid;
}

// Record 2 starts at character 2256. The result is a view into groupText, so it must not outlive
// that text.
std::string_view GroupRecord(std::string_view groupText, int k) {
  return groupText.substr(static_cast<std::size_t>(kImageChars) * k, kImageChars);
}

std::string FormatPresetFile(const std::vector<std::string>& records) {
  std::string content;
  for (const auto& record : records) content += record + "\r\n";
  return content;
}

}  // namespace korvel
