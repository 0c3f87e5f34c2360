#pragma once

#include <memory>
#include <vector>

#include "clock/clock.h"
#include "controller/link_controller.h"
#include "controller/send_route.h"
#include "model/dsp_settings.h"
#include "model/settings_writer.h"

namespace korvel {

// How a change of the settings reaches the processor, whatever made it (a
// control, an undo, a restore, an import, the fit, the server). A control's
// edit raises each changed group's message for the paced send chain; a
// whole change takes the faster route: the messages, or the whole image
// written at once as an exchange of its own (a restore, with its wait box).
// While another exchange runs, or an image is being written, the groups go
// through the send chain instead.
class ChangeSender {
 public:
  ChangeSender(const DspSettings& settings, LinkController& link);

  // slots: the parameter slots (1..64) of the changed groups, ascending.
  // Nothing while the link is not ready.
  SendRoute Send(const std::vector<int>& slots, ChangeOrigin origin);
  bool writing() const { return link_.busy().running() == ExchangeKind::Restore; }

 private:
  void WriteImage(bool overUsb);
  // The image's last byte is on the line: the poll and the send chain go on.
  void OnImageWritten();

  const DspSettings& settings_;
  LinkController& link_;
  std::unique_ptr<Timer> imageWritten_;  // made for each image, by the line's time
};

}  // namespace korvel
