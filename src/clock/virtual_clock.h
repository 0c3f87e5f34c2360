#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clock/clock.h"

namespace korvel {

// Simulated time for tests: nothing happens until the test advances the
// clock, and then every timer and scheduled event that falls due runs in time
// order (ties in the order they were armed). A wait of seconds takes
// microseconds and every run is the same. Its timers must be destroyed
// before it.
class VirtualClock : public Clock {
 public:
  VirtualClock();
  ~VirtualClock() override;

  std::unique_ptr<Timer> CreateTimer(std::string_view name, Milliseconds interval,
                                     std::function<void()> onTimeout) override;
  Microseconds Now() const override { return now_; }

  // Runs everything due up to the time, then stands there.
  void AdvanceTo(Microseconds time);
  void AdvanceBy(Microseconds duration) { AdvanceTo(now_ + duration); }

  // Advances until the condition holds (checked after every event) or the
  // limit has passed; true when it holds.
  bool AdvanceUntil(const std::function<bool()>& condition, Microseconds limit);

  // A one-off event, for simulated peers (bytes arriving on a line).
  void Schedule(Microseconds time, std::function<void()> event);

  // The names of the timers running now, sorted.
  std::vector<std::string> RunningTimers() const;

 private:
  class VirtualTimer;
  struct Due {
    Microseconds time;
    std::uint64_t order;
    bool operator<(const Due& other) const {
      return time != other.time ? time < other.time : order < other.order;
    }
  };
  struct Entry {
    VirtualTimer* timer = nullptr;  // null for a scheduled event
    std::function<void()> event;
  };

  void Arm(VirtualTimer* timer);
  void Disarm(VirtualTimer* timer);
  bool RunNext(Microseconds limit);

  Microseconds now_{0};
  std::uint64_t nextOrder_ = 0;
  std::map<Due, Entry> pending_;
};

}  // namespace korvel
