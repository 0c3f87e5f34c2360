#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "clock/clock.h"

namespace korvel {

// A step that runs once, a fixed time after it was set: the pause of an
// exchange's step machine, on a timer of the clock, so that timers,
// received data and input are handled meanwhile as at any other time.
class OneShot {
 public:
  OneShot(Clock& clock, std::string_view name, Milliseconds delay)
      : timer_(clock.CreateTimer(name, delay, [this] { Fire(); })) {}

  // Replaces a step still pending, and the full delay starts again.
  void Start(std::function<void()> step) {
    timer_->stop();
    step_ = std::move(step);
    timer_->start();
  }
  void Cancel() {
    timer_->stop();
    step_ = {};
  }
  bool pending() const { return timer_->isRunning(); }

 private:
  void Fire() {
    timer_->stop();
    if (auto step = std::exchange(step_, {})) step();
  }

  std::unique_ptr<Timer> timer_;
  std::function<void()> step_;
};

}  // namespace korvel
