// libFuzzer target: any file given to the preset reader. It must be refused
// as damaged or read as one preset or a group of 20, each as the program
// holds it (every table index in range), and what is read must survive a
// save and a second load unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/file_commands/settings_report.h"
#include "cli/kit/preset_input.h"
#include "model/settings_image.h"
#include "presets/preset_file.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  const auto records = SettingsFromPresetFile(content);
  if (!records) return 0;
  if (records->size() != 1 && records->size() != kGroupRecords) std::abort();

  std::vector<std::string> lines;
  for (const DspSettings& settings : *records) {
    DspSettings limited = settings;
    LimitTableIndexes(limited);
    if (!(limited == settings)) std::abort();
    SettingsReport(settings);  // what korvelctl show prints of it
    lines.push_back(EncodeSettingsImage(settings));
  }
  const auto again = SettingsFromPresetFile(FormatPresetFile(lines));
  if (!again || !(*again == *records)) std::abort();
  return 0;
}
