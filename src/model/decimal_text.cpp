#include "model/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace korvel {

std::optional<double> ParseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

namespace {

// to_chars, not printf: the decimal point must not follow the user's locale.
std::string Fixed(double value, int decimals) {
  std::array<char, 64> buffer{};
  auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::fixed, decimals);
  return std::string(buffer.data(), ptr);
}

}  // namespace

std::string FormatOneDecimal(double value) { return Fixed(value, 1); }

std::string FormatGainDb(double db) { return FormatOneDecimal(db) + " dB"; }

std::string FormatDelayMs(int steps) { return Fixed(steps * kDelayStepMs, 3) + " ms"; }

std::string ShortestDecimal(double value) {
  std::array<char, 32> buffer{};
  auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), ptr);
}

}  // namespace korvel
