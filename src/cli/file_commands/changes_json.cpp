/*
 * Turns setting changes into JSON objects in the order given; without changes the result is an
 * empty array, not null, so a caller can loop over it unchecked.
 */
#include "cli/file_commands/changes_json.h"

namespace korvel {

nlohmann::json ChangesJson(const std::vector<SettingChange>& changes) {
  nlohmann::json json = nlohmann::json::array();
  for (const SettingChange& c : changes) {
    json.push_back({{"channel", c.channel},
                    {"field", c.field},
                    {"index", c.index},
                    {"from", c.from},
                    {"to", c.to},
                    {"fromText", c.fromText},
                    {"toText", c.toText}});
  }
  return json;
}

}  // namespace korvel
