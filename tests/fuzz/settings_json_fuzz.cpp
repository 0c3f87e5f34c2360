// libFuzzer target: any text given to korvelctl encode. It must be refused
// with a reason (std::runtime_error) or read as settings whose every value
// its image carries: encoded and read back as the processor reads it, and
// written as JSON and read again, they are the same settings.

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "settings_json/settings_json.h"
#include "model/hex.h"
#include "model/settings_image.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DspSettings settings;
  try {
    settings =
        SettingsFromJsonText(std::string_view(reinterpret_cast<const char*>(data), size), "input");
  } catch (const std::runtime_error&) {
    return 0;
  }
  const auto image = ImageBytes(EncodeSettingsImage(settings));
  DspSettings read;
  if (!image ||
      !ReadSettingsPayload(std::span(*image).subspan(kImagePayloadOffset, kImagePayloadBytes),
                           read) ||
      !(read == settings)) {
    std::abort();
  }
  if (!(SettingsFromJson(SettingsToJson(settings)) == settings)) std::abort();
  return 0;
}
