#pragma once

#include <vector>

#include "clock/clock.h"
#include "controller/link_controller.h"
#include "controller/ui.h"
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
// faster route. The image write shows the progress box and locks the
// windows meanwhile, as a file load does.
class SettingsSender {
 public:
  SettingsSender(const DspSettings& settings, LinkController& link, Ui& ui);

  // slots: the parameter slots (1..64) of the changed groups, ascending.
  // Nothing while the link is not ready.
  SendRoute Send(const std::vector<int>& slots);
  bool writing() const { return writing_; }

 private:
  const DspSettings& settings_;
  LinkController& link_;
  Ui& ui_;
  bool writing_ = false;
};

}  // namespace korvel
