#pragma once

#include "sim/processor_engine.h"
#include "support/simulated_serial.h"

namespace korvel {

// Joins a simulated line to the in-process processor: what is written
// reaches it at that virtual moment, and its replies come back at the
// 9600 baud pace as the clock moves on.
class EnginePeer : public SerialPeer {
 public:
  explicit EnginePeer(sim::ProcessorEngine& engine) : engine_(engine) {}
  void Receive(ByteSpan bytes, Microseconds now) override { engine_.Receive(bytes, now); }
  std::vector<std::uint8_t> TakeDue(Microseconds now) override { return engine_.TakeDue(now); }
  std::optional<Microseconds> NextDue() const override { return engine_.NextDue(); }

 private:
  sim::ProcessorEngine& engine_;
};

}  // namespace korvel
