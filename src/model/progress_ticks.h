#pragma once

#include <algorithm>

namespace korvel {

// The ticks of a wait box's bar, each adding its percent (at most 100 in
// all) until the last one.
class ProgressTicks {
 public:
  constexpr ProgressTicks(int ticks, int percentPerTick)
      : ticks_(ticks), percentPerTick_(percentPerTick) {}

  void Restart() { count_ = 0; }
  // The bar's percent after one more tick.
  int Tick() {
    ++count_;
    return std::min(100, count_ * percentPerTick_);
  }
  bool last() const { return count_ >= ticks_; }
  int count() const { return count_; }

 private:
  int ticks_;
  int percentPerTick_;
  int count_ = 0;
};

}  // namespace korvel
