#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.h"

namespace korvel {

// One "Filter N:" line of a room-measurement program's filter-settings text
// (its "Generic" equaliser), as written: "Filter  1: ON  PK  Fc 38.50 Hz
// Gain -6.40 dB  Q 4.210".
struct RoomEqFilter {
  int number = 0;
  bool on = false;
  // The type words: "PK", "LS 6dB", "HP", "None"...
  std::string type;
  // The numbers as written, with '.' for a decimal comma ("31,50" -> "31.50").
  std::optional<std::string> frequency;
  std::optional<std::string> gain;
  std::optional<std::string> q;
};

struct RoomEqFilters {
  std::optional<std::string> equaliser;  // after "Equaliser:", as bytes
  std::vector<RoomEqFilter> filters;
};

// The filter lines of such a text. Every other line (title, date, notes in
// any bytes or script) is skipped unread. A filter line whose values cannot
// be read, or a text without any, fails with the line's number.
Result<RoomEqFilters> ParseRoomEqFilters(std::string_view text);

}  // namespace korvel
