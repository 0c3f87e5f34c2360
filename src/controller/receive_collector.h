#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "clock/clock.h"
#include "controller/transport.h"

namespace korvel {

// Where received bytes wait until they are read.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads what is queued, at most the span's size; returns the count.
  virtual std::size_t ReadQueued(std::span<std::uint8_t> into) = 0;
  virtual bool HasQueued() const = 0;
};

// Received bytes are left to gather for 50 ms after the first of them
// arrives (at 9600 baud about 48 bytes), then at most 1025 are read and
// handed on in one piece. Bytes still queued start the next collection. A
// collection never starts while the previous one is still being handled
// (its handler may run a nested event loop).
class ReceiveCollector {
 public:
  static constexpr std::size_t kReadLimit = 1025;
  static constexpr Milliseconds kCollectionTime{50};

  ReceiveCollector(Clock& clock, ByteSource& source);

  void SetReceiver(SerialPort::Receiver receiver) { receiver_ = std::move(receiver); }

  // Bytes have arrived.
  void OnArrival();
  // The port closed: what is collected is not handed on.
  void Cancel();

 private:
  void Collect();

  ByteSource& source_;
  SerialPort::Receiver receiver_;
  std::unique_ptr<Timer> timer_;
  bool handling_ = false;
  std::array<std::uint8_t, kReadLimit> buffer_{};
};

}  // namespace korvel
