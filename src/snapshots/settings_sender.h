#pragma once

#include <vector>

#include "clock/clock.h"
#include "controller/link_controller.h"
#include "model/dsp_settings.h"

namespace korvel {

// How a change of several parameter groups reaches the processor: each
// group's message through the send chain, one per pace, or the whole image
// written at once, header, pause and payload.
enum class SendRoute { Nothing, Groups, Image };

// From the start to the last byte on the processor's side, by the send
// chain's pace and the line's: the fastest each route can be.
Microseconds GroupsWireTime(int groups, bool overUsb);
Microseconds ImageWireTime(bool overUsb);
SendRoute FasterRoute(int groups, bool overUsb);

// Sends what an undo, a redo or a restore changed in the model by the
// faster route. The image write is an exchange of its own (a restore), with
// a wait box, as a file load is; while another exchange runs, the groups go
// through the send chain instead.
class SettingsSender {
 public:
  SettingsSender(const DspSettings& settings, LinkController& link);

  // slots: the parameter slots (1..64) of the changed groups, ascending.
  // Nothing while the link is not ready.
  SendRoute Send(const std::vector<int>& slots);
  bool writing() const { return link_.busy().running() == ExchangeKind::Restore; }

 private:
  const DspSettings& settings_;
  LinkController& link_;
};

}  // namespace korvel
