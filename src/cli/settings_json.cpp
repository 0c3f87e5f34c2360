/*
 * Converts settings to a JSON object and back. Both directions walk the fields through
 * ForEachSettingsField, so they agree on keys and array lengths. Reading is strict about the
 * fields it knows, but extra keys in the object are ignored.
 */
#include "cli/settings_json.h"

#include <stdexcept>
#include <string>

#include "model/settings_fields.h"

namespace korvel {

nlohmann::json SettingsToJson(const DspSettings& settings) {
  nlohmann::json object = nlohmann::json::object();
  ForEachSettingsField(settings, [&](std::string_view name, auto values, int) {
    object[std::string(name)] = std::vector<int>(values.begin(), values.end());
  });
  return object;
}

DspSettings SettingsFromJson(const nlohmann::json& object) {
  if (!object.is_object()) throw std::runtime_error("expected a JSON object of settings");
  DspSettings settings;
  // values is a view into settings, so assigning to its items fills the object returned at the
  // end.
  ForEachSettingsField(settings, [&](std::string_view name, auto values, int maximum) {
    const std::string key(name);
    const auto found = object.find(key);
    if (found == object.end()) throw std::runtime_error("missing key \"" + key + "\"");
    if (!found->is_array() || found->size() != values.size()) {
      throw std::runtime_error("key \"" + key + "\" must be an array of " +
                               std::to_string(values.size()) + " integers");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto& item = (*found)[i];
      // The type is tested first, since get would cut 1.5 to 1. Comparing as long long keeps
      // 4294967296 from wrapping to 0 as an int; unsigned values too large for long long turn
      // negative and are refused as well.
      if (!item.is_number_integer() || item.get<long long>() < 0 ||
          item.get<long long>() > maximum) {
        throw std::runtime_error("key \"" + key + "\" item " + std::to_string(i) +
                                 " must be an integer 0.." + std::to_string(maximum));
      }
      values[i] = item.get<int>();
    }
  });
  return settings;
}

DspSettings SettingsFromJsonText(std::string_view text) {
  nlohmann::json object;
  // Besides parse errors the parser throws out_of_range, for a number
  // beyond a double (1e999); either way the text is no JSON we can read.
  try {
    object = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(std::string("not JSON: ") + error.what());
  }
  return SettingsFromJson(object);
}

}  // namespace korvel
