#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "model/dsp_settings.h"

namespace korvel {

// One JSON object whose keys are the model's field names, each an array of
// device values in index order.
nlohmann::json SettingsToJson(const DspSettings& settings);

// The inverse. Throws std::runtime_error naming the key for a missing key, a
// wrong array length or a value outside what its image bytes can carry.
DspSettings SettingsFromJson(const nlohmann::json& object);

// The same for a JSON text; `name` says in messages where it came from. A
// text that is no JSON is refused with its line and column.
DspSettings SettingsFromJsonText(std::string_view text, const std::string& name);

}  // namespace korvel
