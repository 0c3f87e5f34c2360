/*
 * Builds the frames sent to the processor and takes received ones apart. BuildFrame puts data,
 * checksum and end byte behind the header, and the sync bytes stay outside the checksum in both
 * directions. The reading functions each look at one aspect only: ParseFrameHeader reports the
 * announced length without comparing it with the bytes present, and FrameChecksumMatches is a
 * separate step.
 */
#include "protocol/device_frame.h"

#include <algorithm>

namespace korvel {

std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
  std::uint8_t sum = 0;
  for (auto byte : bytes) sum ^= byte;
  return sum;
}

// The length takes two bytes, so 552 data bytes are announced as 02 28.
Bytes BuildFrameHeader(const FrameHeader& header, std::size_t dataLength) {
  return {kSyncByte,
          kSyncByte,
          kSyncByte,
          kDeviceAddress,
          static_cast<std::uint8_t>(header.command),
          header.slot,
          header.target,
          header.group,
          static_cast<std::uint8_t>(dataLength >> 8),
          static_cast<std::uint8_t>(dataLength & 0xFF)};
}

Bytes BuildFrame(const FrameHeader& header, std::span<const std::uint8_t> data) {
  Bytes frame = BuildFrameHeader(header, data.size());
  frame.insert(frame.end(), data.begin(), data.end());
  // For a poll request, which has no data, this gives A2 ^ 2B = 89.
  frame.push_back(Checksum(std::span(frame).subspan(kSyncBytes)));
  frame.push_back(kEndByte);
  return frame;
}

std::optional<ParsedFrameHeader> ParseFrameHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFrameHeaderBytes || !StartsLikeFrame(bytes)) return std::nullopt;
  ParsedFrameHeader parsed;
  parsed.header = {static_cast<Command>(bytes[kFrameCommandOffset]), bytes[5], bytes[6], bytes[7]};
  parsed.dataLength = static_cast<std::size_t>(bytes[8]) << 8 | bytes[9];
  return parsed;
}

bool StartsLikeFrame(std::span<const std::uint8_t> bytes) {
  // No bytes at all also pass, because they may still grow into a frame.
  const auto seen = bytes.first(std::min(bytes.size(), kSyncBytes));
  return std::all_of(seen.begin(), seen.end(), [](std::uint8_t b) { return b == kSyncByte; });
}

std::span<const std::uint8_t> FrameData(std::span<const std::uint8_t> frame) {
  if (frame.size() < kFrameOverheadBytes) return {};
  return frame.subspan(kFrameHeaderBytes, frame.size() - kFrameOverheadBytes);
}

bool FrameChecksumMatches(std::span<const std::uint8_t> frame) {
  if (frame.size() < kFrameOverheadBytes) return false;
  // In a frame of 12 bytes this covers 12 - 3 - 2 = 7 bytes, 3 to 9, and the checksum is byte 10.
  const auto covered = frame.subspan(kSyncBytes, frame.size() - kSyncBytes - kFrameTrailerBytes);
  return Checksum(covered) == frame[frame.size() - kFrameTrailerBytes];
}

}  // namespace korvel
