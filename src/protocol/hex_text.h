#pragma once

#include <string_view>

namespace korvel {

// Field access on HexText with 1-based positions, as the reply keys are
// written: a position past the end yields a shorter or empty text, never an
// error.
constexpr std::string_view Mid(std::string_view text, std::size_t position, std::size_t length) {
  if (position == 0 || position > text.size()) return {};
  return text.substr(position - 1, length);
}

}  // namespace korvel
