/*
 * Chooses where outgoing bytes go: a selected USB device wins even while linkReady is false,
 * serial needs linkReady and an open port, and otherwise nothing is sent or logged.
 */
#include "controller/link/link_state.h"

namespace korvel {

Transport* LinkState::ActiveLink() {
  if (UsbSelected()) return usb;
  if (linkReady && serialOpen) return &serial;
  return nullptr;
}

void LinkState::SendFrame(ByteSpan frame) {
  if (Transport* link = ActiveLink()) {
    log.FrameSent(frame);
    link->SendFrame(frame);
  }
}

void LinkState::SendImageRemainder(ByteSpan bytes) {
  if (Transport* link = ActiveLink()) {
    log.FrameSent(bytes);
    link->SendImageRemainder(bytes);
  }
}

}  // namespace korvel
