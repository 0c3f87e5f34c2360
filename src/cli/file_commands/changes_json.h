#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "model/settings_diff.h"

namespace korvel {

// The changes as JSON entries: channel, field, index, from, to, fromText, toText.
nlohmann::json ChangesJson(const std::vector<SettingChange>& changes);

}  // namespace korvel
