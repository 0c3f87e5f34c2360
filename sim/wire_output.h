#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace korvel::sim {

// Time one byte takes on a 9600 baud 8N1 line: ten bits.
inline constexpr std::chrono::microseconds ByteWireTime(std::size_t byteCount) {
  constexpr long long kBitsPerByte = 10;
  constexpr long long kBaud = 9600;
  constexpr long long kMicrosecondsPerSecond = 1'000'000;
  const long long bits = static_cast<long long>(byteCount) * kBitsPerByte * kMicrosecondsPerSecond;
  return std::chrono::microseconds((bits + kBaud - 1) / kBaud);
}

// The processor's transmit line: bytes leave one after another at the wire
// pace, each new block after the one before it.
class WireOutput {
 public:
  explicit WireOutput(bool fast, std::size_t capacity) : fast_(fast), capacity_(capacity) {}

  // Queues a block to start no earlier than `start`; false (nothing queued)
  // when it would not fit.
  bool Queue(std::span<const std::uint8_t> bytes, std::chrono::microseconds start);
  std::vector<std::uint8_t> TakeDue(std::chrono::microseconds now);
  // Brings forward every byte held back longer than the line needs when
  // sending from `now` on (a delay cleared); returns how many were.
  std::size_t ReleaseHeld(std::chrono::microseconds now);
  std::optional<std::chrono::microseconds> NextDue() const;
  void Clear() { queue_.clear(); }
  std::size_t size() const { return queue_.size(); }

 private:
  struct TimedByte {
    std::uint8_t value;
    std::chrono::microseconds due;
  };

  bool fast_;
  std::size_t capacity_;
  std::deque<TimedByte> queue_;
  std::chrono::microseconds lineFreeAt_{0};
};

}  // namespace korvel::sim
