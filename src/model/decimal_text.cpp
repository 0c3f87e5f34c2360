#include "model/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvel {

namespace {

// Whether a decimal text that from_chars found outside a double's range
// lies above it (rather than below): the power of ten of its first
// significant digit, plus its exponent, is positive.
bool AboveDoubleRange(std::string_view text) {
  long long power = -1;
  bool pointSeen = false;
  bool significant = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      pointSeen = true;
    } else if (text[i] != '0' || significant) {
      significant = true;
      if (!pointSeen) ++power;
    } else if (pointSeen) {
      --power;  // a zero between the point and the first significant digit
    }
  }
  if (!significant) return false;
  long long exponent = 0;
  bool negative = false;
  for (++i; i < text.size(); ++i) {
    if (text[i] == '-') negative = true;
    // Saturates far beyond any double; the digits are checked already.
    if (text[i] >= '0' && text[i] <= '9' && exponent < 1'000'000) {
      exponent = exponent * 10 + (text[i] - '0');
    }
  }
  return power + (negative ? -exponent : exponent) > 0;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ptr != end) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const double magnitude = AboveDoubleRange(text) ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -magnitude : magnitude;
  }
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool BeyondDoubleRange(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ptr == text.data() + text.size() && ec == std::errc::result_out_of_range &&
         AboveDoubleRange(text);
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

double DelayMs(int steps) { return std::round(steps * kDelayStepMs * 1000) / 1000; }

std::string FormatDelayMs(int steps) { return Fixed(steps * kDelayStepMs, 3) + " ms"; }

std::string ShortestDecimal(double value) {
  std::array<char, 32> buffer{};
  auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), ptr);
}

}  // namespace korvel
