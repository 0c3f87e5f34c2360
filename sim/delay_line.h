#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace korvel::sim {

// A delay of a whole number of samples, up to the capacity it was made with.
class DelayLine {
 public:
  explicit DelayLine(std::size_t capacity = 0) : buffer_(capacity + 1, 0.0) {}

  // Clamped to the capacity.
  void SetDelay(std::size_t samples);
  std::size_t delay() const { return delay_; }

  void Process(std::span<double> samples);

 private:
  std::vector<double> buffer_;
  std::size_t write_ = 0;
  std::size_t delay_ = 0;
};

}  // namespace korvel::sim
