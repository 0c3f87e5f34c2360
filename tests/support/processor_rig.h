#pragma once

#include "support/engine_peer.h"
#include "support/link_fixture.h"

namespace korvel {

// The link against the simulated processor at the true pace.
class ProcessorRig : public LinkFixture {
 protected:
  sim::ProcessorEngine engine;
  EnginePeer peer{engine};

  ProcessorRig() { serial.peer = &peer; }

  // Clicks connect and waits until the status reply has been shown and the
  // first poll has gone out: the send chain is idle then.
  bool ConnectToProcessor() {
    link.OnConnectButton();
    // The names select the first entry, the status reply the active one.
    return clock.AdvanceUntil([&] { return ui.selections.size() == 2; }, 5s) &&
           clock.AdvanceUntil([&] { return serial.sent.back().text == kPoll; }, 1s);
  }

  // The send slots of the parameter writes sent since the time, in order.
  std::vector<int> ParameterSlotsSentSince(Microseconds since) const {
    std::vector<int> sent;
    for (const std::string& text : SentSince(since)) {
      if (text.size() != 40 || text.substr(8, 2) != "A1") continue;
      const int channel = *HexToInt(text.substr(12, 2));
      const int group = *HexToInt(text.substr(14, 2));
      for (int slot = kFirstParameterSlot; slot <= kLastParameterSlot; ++slot) {
        const SlotTarget target = ParameterSlotTarget(slot);
        if (target.channel == channel && target.groupByte == group) sent.push_back(slot);
      }
    }
    return sent;
  }
};

}  // namespace korvel
