#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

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
// A JSON text as `korvelctl show --json` writes a preset file: one object of
// settings, or an array of 20 for a group (a failure names the preset).
std::vector<DspSettings> PresetsFromJsonText(std::string_view text, const std::string& name);

// One element of one field by its JSON key, an index key ("gainIndex") or
// a unit key ("gainDb"), for reading and writing settings sparsely.
// The number of elements of the field (6 channels, 4 outputs or 48
// bands); 0 for a key that names no field.
std::size_t SettingsFieldLength(std::string_view key);
// Whether the key names a value in units.
bool IsUnitKey(std::string_view key);
nlohmann::json SettingsFieldValue(const DspSettings& settings, std::string_view key, int element);
// Sets the element as SettingsFromJson reads it: an index an integer its
// image bytes can carry, a unit value snapped as `korvelctl set` snaps it.
// Throws std::runtime_error with the reason ("is not a number").
void SetSettingsField(DspSettings& settings, std::string_view key, int element,
                      const nlohmann::json& value);

}  // namespace korvel
