#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// A name as people type it, compared without case and blanks: "in1",
// "IN 1" and "In 1" are one name.
std::string NameKey(std::string_view name);

// The channel a person names: "In 1", "in1", "OUT 2"...; nothing for any
// other name.
std::optional<int> FindChannel(std::string_view name);

}  // namespace korvel
