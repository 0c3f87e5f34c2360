#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace korvel {

// Puts a frame back together from the processor's input reports: a header
// report (its first ten bytes count), then `length` div 64 reports of data,
// then a last report with the remaining data, the checksum and AA.
class HidFrameAssembler {
 public:
  // One input report; the HexText of the frame when this report ends one.
  // While waiting for a header, a report without A5 A5 A5 is dropped.
  std::optional<std::string> Add(std::span<const std::uint8_t> report);

  // Forgets a frame being collected.
  void Reset();

 private:
  std::string text_;
  bool active_ = false;
  std::size_t reports_ = 0;  // data reports collected so far
  std::size_t length_ = 0;   // data length from the header
};

}  // namespace korvel
