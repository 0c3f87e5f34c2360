#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

namespace korvel {

using Milliseconds = std::chrono::milliseconds;
using Microseconds = std::chrono::microseconds;

// A repeating timer of the user-interface thread. start() on a running timer
// leaves its countdown unchanged; stop() then start() restarts the full
// interval. The exchanges with the processor rely on both.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;

  // The name shows in traces; onTimeout runs on the user-interface thread
  // every interval while the timer runs.
  virtual std::unique_ptr<Timer> CreateTimer(std::string_view name, Milliseconds interval,
                                             std::function<void()> onTimeout) = 0;

  // Monotonic time since the clock was made.
  virtual Microseconds Now() const = 0;
};

}  // namespace korvel
