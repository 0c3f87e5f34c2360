#pragma once

#include <memory>
#include <string>

#include "app/program_core.h"
#include "clock/clock.h"
#include "editing/settings_editor.h"
#include "model/dsp_settings.h"
#include "model/result.h"
#include "server/link_keeper.h"
#include "server/session_device.h"

namespace korvel {

// One processor of korvel-server: the program's core and the settings' one
// writer without windows, kept linked, driven by the API.
class ServedDevice {
 public:
  // port: the one port this processor is on ("usb" for USB alone); empty
  // for the port a connect of the program would use.
  static Result<std::unique_ptr<ServedDevice>> Make(const std::string& name,
                                                    const std::string& port, Clock& clock);

  ApiDevice& api() { return *api_; }
  LinkController& link() { return core_->link().controller(); }

 private:
  ServedDevice(const std::string& name, Clock& clock);

  std::string name_;
  DspSettings settings_;
  SettingsEditor editor_;
  std::unique_ptr<SessionDevice> api_;  // the link's events
  std::unique_ptr<ProgramCore> core_;
  std::unique_ptr<LinkKeeper> keeper_;
};

}  // namespace korvel
