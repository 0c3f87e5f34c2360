/*
 * Builds one processor of the server: settings with their editor, the API session, the core and
 * the link keeper, wired so that changed slots go from the editor to the link's controller and
 * notices go to standard error. Make settles the port list first, then creates the parts in the
 * order they refer to one another.
 */
#include "app/served_device.h"

#include <QByteArray>
#include <cstdio>

#include "model/printable_text.h"
#include "serial/port_choice.h"
#include "serial/serial_link.h"

namespace korvel {

// core_ is still null here and is looked up at each send, so the editor must send nothing until
// Make has set it.
ServedDevice::ServedDevice(const std::string& name, Clock& clock)
    : name_(name), editor_(settings_, &clock) {
  // Every group that changed goes out as its message, paced by the send queue.
  editor_.send = [this](const std::vector<int>& changed, ChangeOrigin) {
    for (const int slot : changed) core_->link().controller().BuildAndRaise(slot);
  };
}

Result<std::unique_ptr<ServedDevice>> ServedDevice::Make(const std::string& name,
                                                         const std::string& port, Clock& clock) {
  // The port list is read from the environment when the link is made;
  // each processor then keeps its own.
  std::optional<std::vector<std::string>> listed;
  // For "usb" the list is set but empty; an empty name leaves it unset, and ListOnly is not
  // called.
  if (port == "usb") {
    qputenv(SerialLink::kPortsVariable, QByteArray());
    listed.emplace();
  } else if (!port.empty()) {
    if (const auto only = ListOnlyPort(port); !only) return only.failure();
    listed.emplace(std::vector{qgetenv(SerialLink::kPortsVariable).toStdString()});
  }
  std::unique_ptr<ServedDevice> device(new ServedDevice(name, clock));
  ServedDevice* self = device.get();
  device->api_ = std::make_unique<SessionDevice>(device->editor_, clock);
  device->api_->onNotice = [self](std::string_view words) {
    std::fprintf(stderr, "korvel-server: %s: %s\n", PrintableText(self->name_).c_str(),
                 PrintableText(words).c_str());
  };
  device->core_ =
      std::make_unique<ProgramCore>(device->editor_, clock, *device->api_, *device->api_);
  if (listed) device->core_->link().serial().ListOnly(*listed);
  LinkController& link = device->core_->link().controller();
  device->api_->Attach(link, device->core_->presets());
  device->core_->link().Start();
  device->keeper_ = std::make_unique<LinkKeeper>(link, clock);
  return device;
}

}  // namespace korvel
