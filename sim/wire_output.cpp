/*
 * Keeps a queue of bytes with the time each is due, in never-decreasing order, so taking what is
 * due only looks at the front.
 */
#include "sim/wire_output.h"

#include <algorithm>

namespace korvel::sim {

bool WireOutput::Queue(std::span<const std::uint8_t> bytes, std::chrono::microseconds start) {
  if (queue_.size() + bytes.size() > capacity_) return false;
  // An empty queue ignores lineFreeAt_, which Clear leaves stale.
  if (!queue_.empty()) start = std::max(start, lineFreeAt_);
  // Times count from the block's start, so the rounding up does not accumulate: three bytes end
  // after 3125 microseconds, not 3 x 1042 = 3126.
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    // A byte is due once its stop bit has gone out.
    const auto due = fast_ ? start : start + ByteWireTime(k + 1);
    queue_.push_back({bytes[k], due});
  }
  if (!queue_.empty()) lineFreeAt_ = queue_.back().due;
  return true;
}

std::vector<std::uint8_t> WireOutput::TakeDue(std::chrono::microseconds now) {
  std::vector<std::uint8_t> due;
  while (!queue_.empty() && queue_.front().due <= now) {
    due.push_back(queue_.front().value);
    queue_.pop_front();
  }
  return due;
}

std::size_t WireOutput::ReleaseHeld(std::chrono::microseconds now) {
  std::size_t released = 0;
  for (std::size_t k = 0; k < queue_.size(); ++k) {
    const auto due = fast_ ? now : now + ByteWireTime(k + 1);
    // Bytes only move earlier, never later.
    if (due >= queue_[k].due) continue;
    queue_[k].due = due;
    ++released;
  }
  if (!queue_.empty()) lineFreeAt_ = queue_.back().due;
  return released;
}

std::optional<std::chrono::microseconds> WireOutput::NextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.front().due;
}

}  // namespace korvel::sim
