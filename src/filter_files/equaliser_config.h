#pragma once

#include <string_view>

#include "filter_files/filter_file.h"
#include "model/result.h"

namespace korvel {

// An equaliser configuration, and the parametric text of headphone-correction
// tools, which uses the same syntax: "Preamp: -4.5 dB", "Filter N:" or plain
// "Filter:" lines, "#" comments, blank lines. Other commands ("Channel: L")
// are not read, each with a warning; a line that is none of these, or a
// filter or preamp that cannot be read, fails with the line's number.
Result<FilterFile> ParseEqualiserConfig(std::string_view text);

}  // namespace korvel
