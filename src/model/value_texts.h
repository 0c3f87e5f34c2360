#pragma once

#include <array>
#include <string>

#include "model/decimal_text.h"

namespace korvel {

// Positions outside a list are shown as the raw value rather than guessed at.
inline std::string OrRaw(const std::string& text, int value) {
  return text.empty() ? "?(" + std::to_string(value) + ")" : text;
}

// The table's value at `index` ("0.0" unless `format` says otherwise), or
// the raw index outside the table (files may carry any byte).
template <std::size_t N>
std::string TableText(const std::array<double, N>& table, int index,
                      std::string (*format)(double) = FormatOneDecimal) {
  return index >= 0 && index < static_cast<int>(N) ? format(table[index]) : OrRaw("", index);
}

}  // namespace korvel
