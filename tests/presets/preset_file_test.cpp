/*
 * Checks the text form of preset files: joining broken lines, telling a single image from a group,
 * cutting a record out of a group and writing lines that end in CR LF. The images all come from
 * one encoded default, and a group is kGroupRecords copies of it end to end, so record n starts at
 * character n * 1128.
 */
#include "presets/preset_file.h"

#include <gtest/gtest.h>

#include "model/settings_image.h"

namespace korvel {
namespace {

const std::string kImage = EncodeSettingsImage(DspSettings());

std::string GroupText() {
  std::string text;
  for (int k = 0; k < kGroupRecords; ++k) text += kImage;
  return text;
}

TEST(PresetFile, LineBreaksDoNotMatter) {
  const std::string split =
      kImage.substr(0, 500) + "\r\n" + kImage.substr(500, 100) + "\n" + kImage.substr(600) + "\r\n";
  EXPECT_EQ(JoinPresetLines(split), kImage);
  EXPECT_EQ(ClassifyPresetText(JoinPresetLines(split)), PresetFileKind::Single);
}

TEST(PresetFile, Classification) {
  std::string lower = kImage;
  for (char& c : lower) c = static_cast<char>(std::tolower(c));
  std::string group = GroupText();
  std::string badGroup = group;
  // Character 6 * 1128 + 40 = 6808 lies past the first six records. The length stays right, so
  // only a digit check that reaches this far can reject the text.
  badGroup[6 * 1128 + 40] = 'G';  // 7th record
  struct Case {
    const char* name;
    std::string text;
    PresetFileKind kind;
  } cases[] = {
      {"single", kImage, PresetFileKind::Single},
      {"lower case", lower, PresetFileKind::Single},
      {"group", group, PresetFileKind::Group},
      {"empty", "", PresetFileKind::Invalid},
      {"trailing blank", kImage + " ", PresetFileKind::Invalid},
      {"1127", kImage.substr(1), PresetFileKind::Invalid},
      {"two records", kImage + kImage, PresetFileKind::Invalid},
      {"G in record 7", badGroup, PresetFileKind::Invalid},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyPresetText(c.text), c.kind) << c.name;
}

TEST(PresetFile, RecordsAndFormat) {
  std::string group = GroupText();
  // Two characters replace two, so the record offsets still hold; index 19 starts at 21432.
  group.replace(1128 * 19, 2, "B5");
  EXPECT_EQ(GroupRecord(group, 19).substr(0, 2), "B5");
  EXPECT_EQ(GroupRecord(group, 0), kImage);
  EXPECT_EQ(FormatPresetFile({"AB", "CD"}), "AB\r\nCD\r\n");
}

}  // namespace
}  // namespace korvel
