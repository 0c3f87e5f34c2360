#pragma once

#include <string_view>

#include "filter_files/filter_file.h"
#include "model/result.h"

namespace korvel {

// The filter-settings text a room-measurement program writes for its
// "Generic" equaliser: "Filter N:" lines after a header. Every other line
// (title, date, notes in any bytes or script) is skipped unread. A filter
// line whose values cannot be read, or a text without any, fails with the
// line's number.
Result<FilterFile> ParseRoomEqFilters(std::string_view text);

// Whether the text is one: its first line is the format's title.
bool IsRoomEqFilterText(std::string_view text);

}  // namespace korvel
