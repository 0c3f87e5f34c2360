/*
 * Simulates time with one ordered map, pending_, that holds running timers and one-off events by
 * due time and arming order. RunNext takes the earliest entry, moves now_ to its time and runs it;
 * the Advance methods repeat this up to a limit. A timer is in the map exactly while its running_
 * is true.
 */
#include "clock/virtual_clock.h"

#include <algorithm>

namespace korvel {

class VirtualClock::VirtualTimer : public Timer {
 public:
  VirtualTimer(VirtualClock& clock, std::string_view name, Milliseconds interval,
               std::function<void()> onTimeout)
      : clock_(clock), name_(name), interval_(interval), onTimeout_(std::move(onTimeout)) {}
  // The map holds a plain pointer to the timer, so its entry must go first.
  ~VirtualTimer() override { stop(); }

  void start() override {
    if (!running_) clock_.Arm(this);
  }
  void stop() override {
    if (running_) clock_.Disarm(this);
  }
  bool isRunning() const override { return running_; }

 private:
  friend class VirtualClock;
  VirtualClock& clock_;
  std::string name_;
  Milliseconds interval_;
  std::function<void()> onTimeout_;
  bool running_ = false;
  // The timer's key in pending_, kept so that Disarm can find the entry.
  Due due_{};
};

VirtualClock::VirtualClock() = default;
VirtualClock::~VirtualClock() = default;

std::unique_ptr<Timer> VirtualClock::CreateTimer(std::string_view name, Milliseconds interval,
                                                 std::function<void()> onTimeout) {
  return std::make_unique<VirtualTimer>(*this, name, interval, std::move(onTimeout));
}

std::vector<std::string> VirtualClock::RunningTimers() const {
  std::vector<std::string> names;
  for (const auto& [due, entry] : pending_) {
    if (entry.timer != nullptr) names.push_back(entry.timer->name_);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void VirtualClock::Arm(VirtualTimer* timer) {
  timer->due_ = {now_ + timer->interval_, nextOrder_++};
  timer->running_ = true;
  pending_.emplace(timer->due_, Entry{timer, {}});
}

void VirtualClock::Disarm(VirtualTimer* timer) {
  pending_.erase(timer->due_);
  timer->running_ = false;
}

void VirtualClock::Schedule(Microseconds time, std::function<void()> event) {
  // A time already past is raised to now_, so the clock never runs backwards.
  pending_.emplace(Due{std::max(time, now_), nextOrder_++}, Entry{nullptr, std::move(event)});
}

bool VirtualClock::RunNext(Microseconds limit) {
  if (pending_.empty() || pending_.begin()->first.time > limit) return false;
  // Taken out before it runs, so the event stays alive here while it adds or removes entries, or
  // even advances the clock.
  auto node = pending_.extract(pending_.begin());
  now_ = node.key().time;
  if (VirtualTimer* timer = node.mapped().timer) {
    // Re-armed before the handler runs, so the handler may stop it; the
    // node goes back with its new time, so a tick allocates nothing.
    timer->due_ = {now_ + timer->interval_, nextOrder_++};
    node.key() = timer->due_;
    pending_.insert(std::move(node));
    timer->onTimeout_();
  } else {
    node.mapped().event();
  }
  return true;
}

void VirtualClock::AdvanceTo(Microseconds time) {
  while (RunNext(time)) {
  }
  // An event run meanwhile may already have carried the clock further.
  now_ = std::max(now_, time);
}

bool VirtualClock::AdvanceUntil(const std::function<bool()>& condition, Microseconds limit) {
  // The limit is a duration: at 5 ms, a limit of 20 ms ends at 25 ms.
  const Microseconds end = now_ + limit;
  while (!condition()) {
    if (!RunNext(end)) {
      now_ = std::max(now_, end);
      // Asked again because the condition may depend on the time, which has just moved to the end.
      return condition();
    }
  }
  return true;
}

}  // namespace korvel
