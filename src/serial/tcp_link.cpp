/*
 * Carries the serial traffic over a TCP socket. Open waits for the connection by pumping events,
 * so the socket's signals also fire in the middle of Open; opening_ and closing_ tell those apart
 * from a connection lost in use. Such a loss, or a failed write, goes to Fail, which logs and then
 * closes.
 */
#include "serial/tcp_link.h"

#include "controller/port_list.h"

namespace korvel {

namespace {

// How long each turn of Open's wait lasts before the socket's state is looked at again: about 200
// turns fill the 2000 ms limit.
constexpr Milliseconds kConnectStep{10};

}  // namespace

TcpLink::TcpLink(Clock& clock) : clock_(clock), collector_(clock, *this) {
  QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { collector_.OnArrival(); });
  // Opening reports its own failure; closing reports nothing.
  QObject::connect(&socket_, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError) {
    if (!opening_ && !closing_) Fail("failed");
  });
  QObject::connect(&socket_, &QTcpSocket::disconnected, [this] {
    if (!opening_ && !closing_) Fail("was closed by the server");
  });
}

TcpLink::~TcpLink() { Close(); }

bool TcpLink::Open(const std::string& portName) {
  Close();
  portName_ = portName;
  const auto address = ParseTcpPortName(portName);
  if (!address) {
    if (log_ != nullptr) log_->Note(LogCategory::Link, "port " + portName + ": no tcp://HOST:PORT");
    return false;
  }
  opening_ = true;
  socket_.connectToHost(QString::fromStdString(address->host), static_cast<quint16>(address->port));
  const Microseconds end = clock_.Now() + kConnectLimit;
  // Looking up the host and connecting are the states in between that keep the loop going. A
  // refusal or an unknown host returns the socket to UnconnectedState and ends the wait early.
  while (socket_.state() != QAbstractSocket::ConnectedState &&
         socket_.state() != QAbstractSocket::UnconnectedState && clock_.Now() < end) {
    clock_.WaitPumping(kConnectStep);
  }
  opening_ = false;
  if (isOpen()) {
    // Frames are small and paced: each goes out at once, not gathered.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
  }
  if (log_ != nullptr) {
    // A socket still busy at the limit has no error to quote, so the log gets a text of its own.
    const bool late = socket_.state() != QAbstractSocket::UnconnectedState;
    log_->Note(LogCategory::Link, "port " + portName + ": " +
                                      (late ? std::string("no connection within 2 s")
                                            : socket_.errorString().toStdString()));
  }
  // Ends an attempt still under way; otherwise it could connect after the caller was told false.
  socket_.abort();
  return false;
}

void TcpLink::Close() {
  collector_.Cancel();
  if (socket_.state() == QAbstractSocket::UnconnectedState || closing_) return;
  closing_ = true;
  // abort signals disconnected before it returns, so closing_ has to be set around it, or the link
  // would log its own close as the server's.
  socket_.abort();
  closing_ = false;
}

void TcpLink::Write(ByteSpan bytes) {
  if (!isOpen() || bytes.empty()) return;
  const auto size = static_cast<qint64>(bytes.size());
  if (socket_.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    Fail("write failed");
    return;
  }
  // Hands the buffered bytes to the system now instead of at the next turn of the event loop.
  socket_.flush();
}

void TcpLink::Fail(std::string_view what) {
  if (log_ != nullptr) {
    log_->Note(LogCategory::Link, "port " + portName_ + " " + std::string(what) + ": " +
                                      socket_.errorString().toStdString() + ", closed");
  }
  Close();
}

std::size_t TcpLink::ReadQueued(std::span<std::uint8_t> into) {
  const qint64 count =
      socket_.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(into.size()));
  // A failed read counts as nothing read and closes nothing here; the socket's signals bring a
  // lost connection to Fail.
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

bool TcpLink::HasQueued() const { return socket_.bytesAvailable() > 0; }

}  // namespace korvel
