// libFuzzer target: any text given to korvelctl apply. Its lines split
// without fault (an open quote is an error of its line alone, numbers rise),
// and every set line is refused with a reason or applied to the settings
// leaving each value inside its table, as the processor must receive it.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string_view>

#include "cli/device_commands/parameter_setting.h"
#include "cli/device_commands/script_lines.h"
#include "editing/recording_view.h"
#include "model/settings_image.h"
#include "protocol/message_catalogue.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DspSettings settings;
  RecordingView view;
  SettingsEditor editor(settings, nullptr, [](const std::vector<int>& changed, ChangeOrigin) {
    for (const int slot : changed) {
      if (slot < kFirstParameterSlot || slot > kLastParameterSlot) std::abort();
    }
  });
  EditingSession session(editor, view);
  int number = 0;
  for (const ScriptLine& line :
       SplitScript(std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (line.number <= number || line.words.empty() == line.error.empty()) std::abort();
    number = line.number;
    if (line.words.empty() || line.words[0] != "set") continue;
    try {
      const auto parsed =
          ParseParameterSettings(Arguments(line.words.begin() + 1, line.words.end()));
      ApplyParameterSettings(parsed, session);
    } catch (const std::runtime_error&) {
      continue;  // UsageError, or a setting that does not fit
    }
    DspSettings limited = settings;
    LimitTableIndexes(limited);
    // Every value fits its table and its byte(s) of the image.
    const auto image = ImageBytes(EncodeSettingsImage(settings));
    DspSettings read;
    if (!(limited == settings) || !image ||
        !ReadSettingsPayload(std::span(*image).subspan(kImagePayloadOffset, kImagePayloadBytes),
                             read) ||
        !(read == settings)) {
      std::abort();
    }
  }
  return 0;
}
