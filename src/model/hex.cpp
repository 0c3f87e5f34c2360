#include "model/hex.h"

#include <charconv>

namespace korvel {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// 0..15 for a hexadecimal digit of either case, -1 for anything else.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string UpperHex(int n, std::size_t minimumDigits) {
  std::string text;
  auto value = static_cast<unsigned>(n);
  do {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  if (text.size() < minimumDigits) text.insert(0, minimumDigits - text.size(), '0');
  return text;
}

}  // namespace

std::string HexByte(int n) { return UpperHex(n, 2); }

std::string HexWord(int n) { return UpperHex(n, 4); }

std::optional<int> HexToInt(std::string_view text) {
  // from_chars would accept a leading '-'; only digits are hexadecimal text.
  if (text.empty() || text.size() > 7 || text.front() == '-') return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Digit by digit: every received byte and every image passes through these
// two, so they build no string per byte.
std::string HexText(std::span<const std::uint8_t> bytes) {
  std::string text(2 * bytes.size(), '0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0xF];
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> BytesFromHexText(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = DigitValue(text[2 * i]);
    const int low = DigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return bytes;
}

}  // namespace korvel
