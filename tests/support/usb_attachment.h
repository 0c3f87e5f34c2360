#pragma once

#include "controller/link_controller.h"
#include "controller/transport.h"

namespace korvel {

// Makes a USB link the controller's for as long as it lives, as the
// composition root does; declared after both, it detaches before either ends.
class UsbAttachment {
 public:
  UsbAttachment(LinkController& link, UsbLink& usb) : link_(link) { link_.SetUsbLink(&usb); }
  ~UsbAttachment() { link_.SetUsbLink(nullptr); }
  UsbAttachment(const UsbAttachment&) = delete;
  UsbAttachment& operator=(const UsbAttachment&) = delete;

 private:
  LinkController& link_;
};

}  // namespace korvel
