#include "protocol/device_frame.h"

namespace korvel {

std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
  std::uint8_t sum = 0;
  for (auto byte : bytes) sum ^= byte;
  return sum;
}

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
  frame.push_back(Checksum(std::span(frame).subspan(3)));
  frame.push_back(kEndByte);
  return frame;
}

}  // namespace korvel
