#pragma once

#include <string>
#include <vector>

#include "preset_exchanges/preset_exchanges.h"
#include "support/memory_file_store.h"
#include "support/processor_rig.h"

namespace korvel {

// The preset exchanges on the link against the simulated processor.
class PresetRig : public ProcessorRig {
 protected:
  MemoryFileStore files;
  PresetExchanges presets{settings, link, clock, ui, files};

  // Connected, and the reply to the last poll has been read: a reply to the
  // next request does not share a read with it (the first frame of a read
  // can hide what follows it).
  bool ConnectAndSettle() { return ConnectToProcessor() && SettleAfterPoll(); }
  bool SettleAfterPoll() {
    if (!clock.AdvanceUntil([&] { return serial.sent.back().text == kPoll; }, 2s)) return false;
    clock.AdvanceBy(100ms);
    return true;
  }

  // The polling has come back: a poll went out after the time.
  bool PollsAfter(Microseconds since, Microseconds limit = 2s) {
    return clock.AdvanceUntil(
        [&] {
          const auto sent = SentSince(since);
          return std::find(sent.begin(), sent.end(), kPoll) != sent.end();
        },
        limit);
  }

  // The writes from the given one on, other than polls and status requests.
  std::vector<std::string> ExchangeFramesFrom(std::size_t first) const {
    std::vector<std::string> frames;
    for (std::size_t i = first; i < serial.sent.size(); ++i) {
      const std::string& text = serial.sent[i].text;
      if (text != kPoll && text != kStatusRequest) frames.push_back(text);
    }
    return frames;
  }
};

}  // namespace korvel
