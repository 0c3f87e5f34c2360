/*
 * Keeps one flag per send slot, so a slot raised twice before it is taken goes out once, and lower
 * slot numbers go first.
 */
#include "controller/send_queue.h"

#include <algorithm>

namespace korvel {

namespace {

bool IsParameterSlot(int slot) { return slot >= kFirstParameterSlot && slot <= kLastParameterSlot; }

}  // namespace

void SendQueue::Raise(int slot) {
  if (IsParameterSlot(slot) || slot == kStatusSlot) raised_[slot - 1] = true;
}

void SendQueue::RaiseCopy(CopyKind kind, int source, int destination) {
  // There is room for one copy frame: a second copy raised before the first is sent replaces it.
  copyFrame_ = ChannelCopyFrame(kind, source, destination);
  raised_[kChannelCopySlot - 1] = true;
}

bool SendQueue::Empty() const {
  return std::none_of(raised_.begin(), raised_.end(), std::identity{});
}

std::optional<int> SendQueue::TakeLowest() {
  const auto found = std::find(raised_.begin(), raised_.end(), true);
  if (found == raised_.end()) return std::nullopt;
  *found = false;
  // Slots count from 1 and the array from 0: a flag found at index 4 gives slot 5.
  return static_cast<int>(found - raised_.begin()) + 1;
}

std::vector<int> SendQueue::RaisedSlots() const {
  std::vector<int> slots;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (IsRaised(slot)) slots.push_back(slot);
  }
  return slots;
}

Bytes SendQueue::FrameOf(int slot) const {
  if (slot == kStatusSlot) return StatusRequestFrame();
  if (slot == kChannelCopySlot) return copyFrame_;
  return ParameterWriteFrame(settings_, slot);
}

void SendQueue::LowerParameterSlots() {
  // The end bound is exclusive and so takes no -1: slots 1..64 are indices 0..63. A waiting status
  // request or channel copy stays raised.
  std::fill(raised_.begin() + kFirstParameterSlot - 1, raised_.begin() + kLastParameterSlot, false);
}

}  // namespace korvel
