#pragma once

#include <array>
#include <optional>
#include <vector>

#include "protocol/device_frame.h"
#include "protocol/message_catalogue.h"

namespace korvel {

// One pending-message flag per send slot 1..100, with the frame each raised
// slot will send. Raising a raised slot only refreshes its frame, so a burst
// of edits leaves one message with the latest values.
class SendQueue {
 public:
  // Slots 1..64 and 67 carry the frame built when they were raised; slot 65
  // (the status request) builds its frame when it is sent. Any other slot
  // has no frame to carry and is not raised.
  void Raise(int slot, Bytes frame);
  void RaiseStatusRequest();
  // Raises a slot taken earlier again, with the frame it was going to send.
  void Requeue(int slot) { raised_.at(slot - 1) = true; }

  bool IsRaised(int slot) const { return raised_.at(slot - 1); }
  // Ascending.
  std::vector<int> RaisedSlots() const;

  // The lowest raised slot, lowered; nullopt when none is raised.
  std::optional<int> TakeLowest();

  // The frame the slot sends now.
  Bytes FrameOf(int slot) const;

  void Clear() { raised_.fill(false); }

 private:
  std::array<bool, kSlotCount> raised_{};
  std::array<Bytes, kSlotCount> frames_{};
};

}  // namespace korvel
