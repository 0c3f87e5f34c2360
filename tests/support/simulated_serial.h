#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "clock/virtual_clock.h"
#include "controller/receive_collector.h"
#include "controller/transport.h"
#include "model/hex.h"

namespace korvel {

// The other end of a simulated line: what the processor receives and, as the
// clock moves on, the bytes it has finished sending.
class SerialPeer {
 public:
  virtual ~SerialPeer() = default;
  virtual void Receive(ByteSpan bytes, Microseconds now) = 0;
  virtual std::vector<std::uint8_t> TakeDue(Microseconds now) = 0;
  virtual std::optional<Microseconds> NextDue() const = 0;
};

// A serial port on the VirtualClock. What the link writes goes to the peer
// at that moment; what the peer sends, or a test injects, is queued and read
// through the same 50 ms collection as the real port.
class SimulatedSerial : public SerialPort, private ByteSource {
 public:
  struct Sent {
    Microseconds time;
    std::string text;  // HexText of one write
  };

  explicit SimulatedSerial(VirtualClock& clock) : clock_(clock), collector_(clock, *this) {}

  std::vector<std::string> ports{"/dev/pts/7"};
  bool openable = true;
  std::vector<Sent> sent;
  int opens = 0;
  int closes = 0;
  SerialPeer* peer = nullptr;

  bool isOpen() const override { return open_; }
  // The port goes away under the link, as an unplugged adapter does.
  void Vanish() {
    open_ = false;
    queue_.clear();
  }

  // Bytes arriving now, as if the processor had sent them.
  void Inject(ByteSpan bytes) {
    if (!open_ || bytes.empty()) return;
    queue_.insert(queue_.end(), bytes.begin(), bytes.end());
    collector_.OnArrival();
  }
  void InjectText(std::string_view hexText) { Inject(*BytesFromHexText(hexText)); }

  std::vector<std::string> ListPorts() override { return ports; }
  void Open(const std::string&, Opened opened) override {
    ++opens;
    open_ = openable;
    opened(open_ ? Result<>() : Result<>(Failure{0, "not openable"}));
  }
  void Close() override {
    ++closes;
    open_ = false;
    queue_.clear();
    collector_.Cancel();
  }
  void SetReceiver(Receiver receiver) override { collector_.SetReceiver(std::move(receiver)); }
  void SendFrame(ByteSpan frame) override { Write(frame); }
  void SendImageRemainder(ByteSpan bytes) override { Write(bytes); }

 private:
  void Write(ByteSpan bytes) {
    if (!open_) return;
    sent.push_back({clock_.Now(), HexText(bytes)});
    if (peer == nullptr) return;
    peer->Receive(bytes, clock_.Now());
    SchedulePeer();
  }

  void SchedulePeer() {
    const auto due = peer->NextDue();
    if (!due || (scheduled_ && *scheduled_ <= *due)) return;
    scheduled_ = *due;
    clock_.Schedule(*due, [this, at = *due] {
      if (scheduled_ != at) return;  // superseded by an earlier one
      scheduled_.reset();
      Inject(peer->TakeDue(clock_.Now()));
      SchedulePeer();
    });
  }

  std::size_t ReadQueued(std::span<std::uint8_t> into) override {
    const std::size_t count = std::min(into.size(), queue_.size());
    std::copy_n(queue_.begin(), count, into.begin());
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
  }
  bool HasQueued() const override { return !queue_.empty(); }

  VirtualClock& clock_;
  ReceiveCollector collector_;
  bool open_ = false;
  std::deque<std::uint8_t> queue_;
  std::optional<Microseconds> scheduled_;
};

}  // namespace korvel
