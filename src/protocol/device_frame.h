#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvel {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kSyncByte = 0xA5;
inline constexpr std::uint8_t kEndByte = 0xAA;
inline constexpr std::size_t kSyncBytes = 3;
inline constexpr std::size_t kFrameCommandOffset = 4;  // after the sync and the address
inline constexpr std::size_t kFrameHeaderBytes = 10;
inline constexpr std::size_t kFrameTrailerBytes = 2;    // checksum, end
inline constexpr std::size_t kFrameOverheadBytes = 12;  // header, checksum, end

// The program never changes the device address.
inline constexpr std::uint8_t kDeviceAddress = 0x00;

enum class Command : std::uint8_t { Write = 0xA1, Read = 0xA2, Acknowledge = 0x51, Reply = 0x52 };

// Target byte of the frames that are not parameter writes.
enum class Function : std::uint8_t {
  Status = 0x21,
  ChannelCopy = 0x24,
  PresetNames = 0x26,
  StorePresetName = 0x27,
  CurrentSettings = 0x28,
  StoredImage = 0x29,
  Poll = 0x2B,
};

struct FrameHeader {
  Command command;
  std::uint8_t slot = 0;
  std::uint8_t target = 0;  // ChannelIndex of a parameter write, else a Function
  std::uint8_t group = 0;
};

// XOR of the bytes; 00 for none.
std::uint8_t Checksum(std::span<const std::uint8_t> bytes);

// The ten header bytes: sync, address, command, slot, target, group, length
// (high byte first).
Bytes BuildFrameHeader(const FrameHeader& header, std::size_t dataLength);

// A whole frame: header, data, the checksum of bytes 3 .. last data byte, AA.
Bytes BuildFrame(const FrameHeader& header, std::span<const std::uint8_t> data);

// The reading of BuildFrameHeader's ten bytes.
struct ParsedFrameHeader {
  FrameHeader header;
  std::size_t dataLength = 0;
};

// The header at the start of the bytes; nullopt for fewer than ten bytes or
// no A5 A5 A5 sync. The command byte is taken as it is, known or not.
std::optional<ParsedFrameHeader> ParseFrameHeader(std::span<const std::uint8_t> bytes);

// The bytes may be the start of a frame: each of the first (up to) three is
// the sync byte.
bool StartsLikeFrame(std::span<const std::uint8_t> bytes);

// The data bytes of a whole frame (between header and checksum).
std::span<const std::uint8_t> FrameData(std::span<const std::uint8_t> frame);

// The checksum byte of a whole frame is that of its bytes 3 .. last data byte.
bool FrameChecksumMatches(std::span<const std::uint8_t> frame);

}  // namespace korvel
