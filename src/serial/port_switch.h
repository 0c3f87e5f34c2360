#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/transport.h"
#include "serial/serial_link.h"
#include "serial/tcp_link.h"

namespace korvel {

// The serial port the controller sees: the ports the program lists (those
// of KORVEL_SERIAL_PORTS, tcp:// names among them, else the system's),
// each opened on its adapter: a tcp:// name on the TCP link, any other on
// the local serial port.
class PortSwitch : public SerialPort {
 public:
  PortSwitch(SerialLink& serial, TcpLink& tcp) : serial_(serial), tcp_(tcp) {}

  std::vector<std::string> ListPorts() override { return only_ ? *only_ : ListedSerialPorts(); }
  // Lists these ports alone from now on, whatever KORVEL_SERIAL_PORTS says:
  // each of several processors keeps its own port.
  void ListOnly(std::vector<std::string> ports) { only_ = std::move(ports); }
  void Open(const std::string& portName, Opened opened) override;
  void Close() override;
  void SetReceiver(Receiver receiver) override;
  // Whether the port opened last is still open.
  bool isOpen() const override;
  void SendFrame(ByteSpan frame) override { open_->SendFrame(frame); }
  void SendImageRemainder(ByteSpan bytes) override { open_->SendImageRemainder(bytes); }

 private:
  SerialLink& serial_;
  TcpLink& tcp_;
  SerialPort* open_ = &serial_;  // the adapter of the last Open
  std::optional<std::vector<std::string>> only_;
};

}  // namespace korvel
