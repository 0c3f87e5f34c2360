#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/dsp_settings.h"
#include "protocol/device_frame.h"
#include "protocol/message_catalogue.h"

namespace korvel {

// Which of the send slots 1..100 wait to go out. A parameter slot's frame
// is built from the settings when it goes out, so a burst of edits leaves
// one message with the latest values; the channel copy carries the command
// it was raised with; the status request builds its own.
class SendQueue {
 public:
  explicit SendQueue(const DspSettings& settings) : settings_(settings) {}

  // A parameter slot 1..64 or the status request; any other slot has no
  // frame to carry and is not raised.
  void Raise(int slot);
  void RaiseCopy(CopyKind kind, int source, int destination);
  // Raises a slot taken earlier again.
  void Requeue(int slot) { raised_.at(slot - 1) = true; }

  bool IsRaised(int slot) const { return raised_.at(slot - 1); }
  bool Empty() const;
  // Ascending.
  std::vector<int> RaisedSlots() const;

  // The lowest raised slot, lowered; nullopt when none is raised.
  std::optional<int> TakeLowest();

  // The frame the slot sends now.
  Bytes FrameOf(int slot) const;

  void Clear() { raised_.fill(false); }
  // An image written carries every parameter group: their slots need not
  // go out after it.
  void LowerParameterSlots();

 private:
  const DspSettings& settings_;
  std::array<bool, kSlotCount> raised_{};
  Bytes copyFrame_;
};

}  // namespace korvel
