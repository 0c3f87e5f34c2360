/*
 * Lets the send chain empty itself before a caller's step runs, watching it every 20 ms without
 * sending anything itself. Then either runs the step at once or stores it, and OnTick reports
 * progress until Done.
 */
#include "controller/link/queue_drain.h"

#include <utility>

namespace korvel {

namespace {

constexpr Milliseconds kTick{20};

}  // namespace

QueueDrain::QueueDrain(LinkState& link, const SendChain& chain, BusyState& busy)
    : link_(link),
      chain_(chain),
      busy_(busy),
      tick_(link.clock.CreateTimer("queueDrain", kTick, [this] { OnTick(); })) {}

void QueueDrain::Then(std::function<void()> step) {
  if (draining()) {
    step_ = [first = std::move(step_), then = std::move(step)] {
      first();
      then();
    };
    return;
  }
  // Begin stands last because it has an effect: it must not start an exchange when there is
  // nothing to wait for.
  if (!link_.linkReady || !chain_.Running() || !chain_.EditsPending() ||
      !busy_.Begin({ExchangeKind::SendQueued})) {
    step();
    return;
  }
  step_ = std::move(step);
  total_ = Left();
  busy_.Progress(0);
  tick_->start();
}

void QueueDrain::OnTick() {
  const std::size_t left = Left();
  // With 5 slots at the start and 2 left this gives 60. Edits raised meanwhile can push left above
  // total_, and the unsigned difference would then wrap, hence the test.
  if (left < total_) busy_.Progress(static_cast<int>(100 * (total_ - left) / total_));
  if (!Done()) return;
  tick_->stop();
  busy_.End(ExchangeOutcome::Done);
  // step_ is emptied before it runs, so the step itself may call Then again.
  std::exchange(step_, {})();
}

bool QueueDrain::Done() const {
  // The pause after the last send lets its bytes leave before the port closes.
  const bool sent = !chain_.EditsPending() && !link_.timers.pollResume->isRunning();
  return !link_.linkReady || !chain_.Running() || sent;
}

std::size_t QueueDrain::Left() const {
  return chain_.sendQueue().RaisedSlots().size() + (chain_.slotInFlight() != 0 ? 1 : 0);
}

}  // namespace korvel
