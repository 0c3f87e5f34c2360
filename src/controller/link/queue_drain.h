#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "clock/clock.h"
#include "controller/busy_state.h"
#include "controller/link/link_state.h"
#include "controller/link/send_chain.h"

namespace korvel {

// The edits queued go out before the link closes or the program ends: the
// send chain goes on at its own pace, an exchange of its own (SendQueued)
// with its progress, and the caller's step runs once nothing is left and
// the pause after the last send is over. It runs
// at once when no edit is queued, the link is down or an exchange has
// paused the chain; a link that goes down meanwhile ends the wait too, and
// what was not sent is then still raised.
class QueueDrain {
 public:
  QueueDrain(LinkState& link, const SendChain& chain, BusyState& busy);

  void Then(std::function<void()> step);
  bool draining() const { return static_cast<bool>(step_); }

 private:
  void OnTick();
  bool Done() const;
  std::size_t Left() const;

  LinkState& link_;
  const SendChain& chain_;
  BusyState& busy_;
  std::unique_ptr<Timer> tick_;
  std::function<void()> step_;
  std::size_t total_ = 0;
};

}  // namespace korvel
