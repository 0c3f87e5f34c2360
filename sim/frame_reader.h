#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "protocol/device_frame.h"

namespace korvel::sim {

// What the reader made of the bytes it was given: a whole frame with a good
// checksum, or bytes it threw away and why.
struct ReadResult {
  bool isFrame = false;
  std::string dropReason;  // empty for a frame
  Bytes bytes;
};

// Cuts the host's byte stream into frames, byte by byte, the way the
// processor must: sync, header, data, checksum, end. Anything that cannot be
// a request (no sync, an unknown command, a length no request has, no end
// mark) is skipped one byte at a time until the next A5 A5 A5, so the reader
// never holds more than one frame.
class FrameReader {
 public:
  std::vector<ReadResult> Feed(std::span<const std::uint8_t> bytes);

  // Forgets a partial frame; returns what was held.
  Bytes Reset();
  bool midFrame() const { return !pending_.empty(); }

 private:
  void Scan(std::vector<ReadResult>& results);
  void SkipOneByte();
  void FlushSkipped(std::vector<ReadResult>& results);

  Bytes pending_;
  Bytes skipped_;
  std::size_t skippedCount_ = 0;
};

}  // namespace korvel::sim
