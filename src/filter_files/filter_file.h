#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.h"

namespace korvel {

// A filter file is read only up to this size (one of a few hundred filters
// is a few kB).
inline constexpr std::size_t kFilterFileMaxBytes = 1 << 20;

// One filter of a filter file, as written: "Filter  1: ON  PK  Fc 38.50 Hz
// Gain -6.40 dB  Q 4.210" (or "Filter: ON HS Fc 6000 Hz Gain 2 dB").
struct FileFilter {
  int line = 0;               // where it stands in the file, from 1
  std::optional<int> number;  // "Filter 12:"; none for a plain "Filter:"
  bool on = false;
  // The type words: "PK", "LS 6dB", "LSC", "HP", "None"...
  std::string type;
  // The numbers as written, with '.' for a decimal comma ("31,50" -> "31.50").
  std::optional<std::string> frequency;
  std::optional<std::string> gain;
  std::optional<std::string> q;

  // "Filter 12", or "Filter on line 4" for a plain "Filter:".
  std::string Label() const;
};

// What a filter file holds for a channel.
struct FilterFile {
  std::optional<std::string> equaliser;  // after "Equaliser:", as bytes
  std::optional<std::string> preamp;     // "Preamp: -4.5 dB", in dB as written
  std::vector<FileFilter> filters;
  // Lines the file holds but a channel cannot take, one warning each.
  std::vector<std::string> unread;
};

// Any of the filter files a channel reads: the filter-settings text of a
// room-measurement program, or an equaliser configuration (also the
// parametric text of headphone-correction tools). A damaged line fails with
// its number.
Result<FilterFile> ParseFilterFile(std::string_view text);

// Whether a text looks like a filter file rather than a measurement: a line
// starts with "Filter" and a colon, or with "Preamp:".
bool LooksLikeFilterFile(std::string_view text);

}  // namespace korvel
