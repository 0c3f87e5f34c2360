#include "controller/send_queue.h"

#include <algorithm>

namespace korvel {

namespace {

bool CarriesOwnFrame(int slot) {
  return (slot >= kFirstParameterSlot && slot <= kLastParameterSlot) || slot == kChannelCopySlot;
}

}  // namespace

void SendQueue::Raise(int slot, Bytes frame) {
  if (!CarriesOwnFrame(slot)) return;
  frames_[slot - 1] = std::move(frame);
  raised_[slot - 1] = true;
}

void SendQueue::RaiseStatusRequest() { raised_[kStatusSlot - 1] = true; }

std::optional<int> SendQueue::TakeLowest() {
  const auto found = std::find(raised_.begin(), raised_.end(), true);
  if (found == raised_.end()) return std::nullopt;
  *found = false;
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
  return frames_.at(slot - 1);
}

}  // namespace korvel
