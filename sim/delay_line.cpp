/*
 * Delays samples in place through a ring buffer.
 */
#include "sim/delay_line.h"

#include <algorithm>

namespace korvel::sim {

void DelayLine::SetDelay(std::size_t samples) { delay_ = std::min(samples, buffer_.size() - 1); }

void DelayLine::Process(std::span<double> samples) {
  const std::size_t size = buffer_.size();
  if (size == 1) return;
  for (double& x : samples) {
    buffer_[write_] = x;
    // Written first, so delay 0 returns x itself; adding size keeps the unsigned difference from
    // wrapping.
    x = buffer_[(write_ + size - delay_) % size];
    write_ = write_ + 1 == size ? 0 : write_ + 1;
  }
}

}  // namespace korvel::sim
