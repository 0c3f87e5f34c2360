/*
 * Keeps muted_ as the sorted record of the mutes set here, so that moving from one output to the
 * next writes only what differs.
 */
#include "measure_exchanges/output_mutes.h"

#include <algorithm>

#include "model/value_lists.h"

namespace korvel {

void OutputMutes::Isolate(int channel) {
  for (int output = 0; output < kOutputCount; ++output) {
    const int other = OutputToChannel(output);
    // Looked up anew for each output, since the insert and erase below invalidate iterators.
    const auto held = std::find(muted_.begin(), muted_.end(), other);
    if (other == channel) {
      // Muted by the user, not here: it stays muted even as the isolated output.
      if (held == muted_.end()) continue;
      muted_.erase(held);
      editor_.SetMuteWithoutStep(other, false);
    } else if (held == muted_.end() && editor_.settings().mute[other] == 0) {
      muted_.insert(std::upper_bound(muted_.begin(), muted_.end(), other), other);
      editor_.SetMuteWithoutStep(other, true);
    }
  }
}

void OutputMutes::Restore() {
  for (const int channel : muted_) {
    // Unmuted meanwhile by the user: nothing to restore.
    if (editor_.settings().mute[channel] != 0) editor_.SetMuteWithoutStep(channel, false);
  }
  muted_.clear();
}

std::string OutputMutes::Names() const {
  std::string names;
  for (std::size_t i = 0; i < muted_.size(); ++i) {
    // Of three names, the second follows a comma, the third "and".
    if (i > 0) names += i + 1 == muted_.size() ? " and " : ", ";
    names += ChannelNames[muted_[i]];
  }
  return names;
}

}  // namespace korvel
