#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "filter_files/filter_file.h"

namespace korvel {

// The syntax both filter formats share.

// "Filter 12: ..." or "Filter: ...": the number (none for the plain form)
// and, in `rest`, what follows the colon. Nothing for any other line, such
// as "Filter Settings file".
struct FilterLabel {
  std::optional<int> number;
  std::string_view rest;
};
std::optional<FilterLabel> ReadFilterLabel(std::string_view line);

// "ON PK Fc 38.50 Hz Gain -6.40 dB Q 4.210": the state, the type words up
// to the first value name, then each value after its name. Nothing when a
// word is out of place or a value is no number.
std::optional<FileFilter> ReadFilterSettings(std::string_view rest);

// A decimal as written, with a comma read as the decimal point.
std::optional<std::string> DecimalWord(std::string_view word);

}  // namespace korvel
