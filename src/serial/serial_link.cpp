/*
 * Runs a local serial port at 9600 baud 8N1 on Qt's signals. Open closes the port used before,
 * opens and configures the new one, and answers through its callback before it returns. Arriving
 * bytes wake the collector, which fetches them back through ReadQueued and HasQueued. Failures
 * while the port is in use go through Fail, which logs the reason and then closes; closing_ keeps
 * errors raised during that close from starting another.
 */
#include "serial/serial_link.h"

#include <QSerialPortInfo>

#include "controller/port_list.h"

namespace korvel {

SerialLink::SerialLink(Clock& clock) : collector_(clock, *this) {
  QObject::connect(&port_, &QSerialPort::readyRead, [this] { collector_.OnArrival(); });
  QObject::connect(&port_, &QSerialPort::errorOccurred,
                   [this](QSerialPort::SerialPortError error) { OnError(error); });
}

SerialLink::~SerialLink() { Close(); }

std::vector<std::string> SerialLink::ListPorts() { return ListedSerialPorts(); }

std::vector<std::string> ListedSerialPorts() {
  const char* const kPortsVariable = SerialLink::kPortsVariable;
  std::vector<std::string> names;
  // A variable that is set but empty still counts as set: the system's ports are then not listed.
  if (qEnvironmentVariableIsSet(kPortsVariable)) {
    return SplitPortList(qEnvironmentVariable(kPortsVariable).toStdString());
  }
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    names.push_back(info.portName().toStdString());
  }
  return names;
}

void SerialLink::Open(const std::string& portName, Opened opened) {
  Close();
  portName_ = portName;
  port_.setPortName(QString::fromStdString(portName));
  if (!port_.open(QIODevice::ReadWrite)) {
    if (log_ != nullptr) {
      log_->Note(LogCategory::Link, "port " + portName + ": " + port_.errorString().toStdString());
    }
    // The port never opened, so there is nothing to close; the callback gets Qt's error number and
    // a readable reason.
    opened(Failure{static_cast<int>(port_.error()), OpenFailure()});
    return;
  }
  // The first setting that is refused ends the chain, and the port counts as not configured.
  const bool configured =
      port_.setBaudRate(QSerialPort::Baud9600) && port_.setDataBits(QSerialPort::Data8) &&
      port_.setParity(QSerialPort::NoParity) && port_.setStopBits(QSerialPort::OneStop) &&
      port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!configured) {
    constexpr std::string_view kNot8N1 = "cannot be set to 9600 baud, 8N1";
    // Closes the port before the callback runs, so the caller is told of the failure with the port
    // already shut.
    Fail(kNot8N1);
    opened(Failure{0, std::string(kNot8N1)});
    return;
  }
  opened({});
}

std::string SerialLink::OpenFailure() const {
  switch (port_.error()) {
    case QSerialPort::PermissionError:
#ifdef Q_OS_LINUX
      return "permission denied; add yourself to the dialout group";
#else
      return "permission denied, or the port is in use";
#endif
    case QSerialPort::DeviceNotFoundError:
      return "no such port";
    default:
      return port_.errorString().toStdString();
  }
}

void SerialLink::Close() {
  // Done even when the port is already closed, so that the collector is cancelled on every path.
  collector_.Cancel();
  // An error signalled by close() comes back here through OnError and Fail; closing_ ends that
  // second call.
  if (!port_.isOpen() || closing_) return;
  // The port reports the errors of a line that is gone while it closes.
  closing_ = true;
  // Dropping what is unsent first keeps the close from waiting for a
  // line that no longer drains.
  port_.clear(QSerialPort::AllDirections);
  port_.close();
  closing_ = false;
}

void SerialLink::SetReceiver(Receiver receiver) { collector_.SetReceiver(std::move(receiver)); }

void SerialLink::SendFrame(ByteSpan frame) { Write(frame); }

void SerialLink::SendImageRemainder(ByteSpan bytes) { Write(bytes); }

void SerialLink::Write(ByteSpan bytes) {
  if (!port_.isOpen() || bytes.empty()) return;
  const auto size = static_cast<qint64>(bytes.size());
  // A short count is treated like an error: part of a frame is of no use, so the port is closed.
  if (port_.write(reinterpret_cast<const char*>(bytes.data()), size) != size) Fail("write failed");
}

void SerialLink::Fail(std::string_view what) {
  // The open check keeps a failure that follows the close from being logged twice. The note comes
  // before Close because it reads the port's current error text.
  if (log_ != nullptr && port_.isOpen() && !closing_) {
    log_->Note(LogCategory::Link, "port " + portName_ + " " + std::string(what) + ": " +
                                      port_.errorString().toStdString() + ", closed");
  }
  Close();
}

void SerialLink::OnError(QSerialPort::SerialPortError error) {
  // Opening reports its own failure; a time-out is no fault.
  if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError ||
      error == QSerialPort::OpenError || error == QSerialPort::DeviceNotFoundError ||
      error == QSerialPort::PermissionError) {
    return;
  }
  Fail("failed");
}

std::size_t SerialLink::ReadQueued(std::span<std::uint8_t> into) {
  if (!port_.isOpen()) return 0;
  const qint64 count =
      port_.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(into.size()));
  // A negative count means an error, while 0 only means that nothing is waiting and leaves the
  // port open.
  if (count < 0) {
    Fail("read failed");
    return 0;
  }
  return static_cast<std::size_t>(count);
}

bool SerialLink::HasQueued() const { return port_.isOpen() && port_.bytesAvailable() > 0; }

}  // namespace korvel
