#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Upper-case hexadecimal, at least two digits ("0A", "FF").
std::string HexByte(int n);

// Upper-case hexadecimal, at least four digits ("00F0", "012C").
std::string HexWord(int n);

// The text read as hexadecimal (0-9, A-F, a-f); nullopt when it is empty or
// holds any other character.
std::optional<int> HexToInt(std::string_view text);

// Bytes as text: two upper-case digits each, no separators ("A50F").
std::string HexText(std::span<const std::uint8_t> bytes);

// The reverse of HexText (either case); nullopt for an odd length or a pair
// that is not hexadecimal.
std::optional<std::vector<std::uint8_t>> BytesFromHexText(std::string_view text);

// The two bytes of a 16-bit value as the processor carries them.
constexpr int LowByte(int value) { return value & 0xFF; }
constexpr int HighByte(int value) { return (value >> 8) & 0xFF; }
constexpr int FromBytes(int low, int high) { return high * 256 + low; }

}  // namespace korvel
