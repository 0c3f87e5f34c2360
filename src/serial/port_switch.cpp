/*
 * Routes the program's one port to the local or the TCP link by the name's prefix, closing the
 * link used before.
 */
#include "serial/port_switch.h"

#include "controller/port_list.h"

namespace korvel {

void PortSwitch::Open(const std::string& portName, Opened opened) {
  open_->Close();
  open_ = std::string_view(portName).starts_with(kTcpPortPrefix) ? static_cast<SerialPort*>(&tcp_)
                                                                 : &serial_;
  open_->Open(portName, std::move(opened));
}

void PortSwitch::Close() { open_->Close(); }

void PortSwitch::SetReceiver(Receiver receiver) {
  // Both links get the receiver, so a later Open may pick either.
  serial_.SetReceiver(receiver);
  tcp_.SetReceiver(std::move(receiver));
}

bool PortSwitch::isOpen() const { return open_ == &tcp_ ? tcp_.isOpen() : serial_.isOpen(); }

}  // namespace korvel
