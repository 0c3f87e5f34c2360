#include "model/hex.h"

#include <charconv>

namespace korvel {

namespace {

std::string UpperHex(int n, std::size_t minimumDigits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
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

std::string HexText(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(2 * bytes.size());
  for (auto byte : bytes) text += HexByte(byte);
  return text;
}

std::optional<std::vector<std::uint8_t>> BytesFromHexText(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto value = HexToInt(text.substr(i, 2));
    if (!value) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*value));
  }
  return bytes;
}

}  // namespace korvel
