#pragma once

#include <QSerialPort>

#include "controller/link_log.h"
#include "controller/receive_collector.h"
#include "controller/transport.h"

namespace korvel {

// The ports the program lists: those KORVEL_SERIAL_PORTS names (tcp://
// names among them), when it is set, else the system's serial ports;
// unsorted.
std::vector<std::string> ListedSerialPorts();

// The serial port through Qt SerialPort. Received data arrives on the thread
// that owns the link, so no reader thread is needed; a port that vanishes or
// fails is closed at once, and the silence that follows ends the link.
class SerialLink : public SerialPort, private ByteSource {
 public:
  // Names of the ports to list instead of the system's, separated by ':'.
  static constexpr const char* kPortsVariable = "KORVEL_SERIAL_PORTS";

  explicit SerialLink(Clock& clock);
  ~SerialLink() override;

  std::vector<std::string> ListPorts() override;
  void Open(const std::string& portName, Opened opened) override;
  void Close() override;
  void SetReceiver(Receiver receiver) override;
  bool isOpen() const override { return port_.isOpen(); }
  // The log that is told why the port would not open or closed itself;
  // nullptr for none.
  void SetLog(LinkLog* log) { log_ = log; }
  void SendFrame(ByteSpan frame) override;
  void SendImageRemainder(ByteSpan bytes) override;

 private:
  void Write(ByteSpan bytes);
  // Closes the port after a failure, with the port's reason in the log.
  void Fail(std::string_view what);
  void OnError(QSerialPort::SerialPortError error);
  // Why the port would not open, as a person can act on it.
  std::string OpenFailure() const;
  std::size_t ReadQueued(std::span<std::uint8_t> into) override;
  bool HasQueued() const override;

  QSerialPort port_;
  ReceiveCollector collector_;
  bool closing_ = false;
  std::string portName_;  // as Open was given it, for the log
  LinkLog* log_ = nullptr;
};

}  // namespace korvel
