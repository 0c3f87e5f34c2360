#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "model/dsp_settings.h"

namespace korvel {

// One JSON object whose keys are the model's field names, each an array of
// device values in index order.
nlohmann::json SettingsToJson(const DspSettings& settings);

// The inverse. Throws std::runtime_error naming the key for a missing key, a
// wrong array length or a value outside what its image bytes can carry.
DspSettings SettingsFromJson(const nlohmann::json& object);

// The settings of a JSON text, as korvelctl encode reads them. Throws
// std::runtime_error for text that is not JSON ("not JSON: ...") and as
// SettingsFromJson does.
DspSettings SettingsFromJsonText(std::string_view text);

}  // namespace korvel
