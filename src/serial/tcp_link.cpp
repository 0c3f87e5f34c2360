#include "serial/tcp_link.h"

#include <utility>

#include "controller/port_list.h"

namespace korvel {

TcpLink::TcpLink(Clock& clock)
    : collector_(clock, *this),
      connectLimit_(clock.CreateTimer("tcpConnectLimit", kConnectLimit, [this] {
        FinishOpen(Failure{0, "no connection within 2 s"});
      })) {
  QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { collector_.OnArrival(); });
  QObject::connect(&socket_, &QTcpSocket::connected, [this] {
    if (opening_) FinishOpen({});
  });
  // Opening reports its own failure; closing reports nothing.
  QObject::connect(&socket_, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError) {
    if (opening_) {
      FinishOpen(Failure{0, socket_.errorString().toStdString()});
    } else if (!closing_) {
      Fail("failed");
    }
  });
  QObject::connect(&socket_, &QTcpSocket::disconnected, [this] {
    if (!opening_ && !closing_) Fail("was closed by the server");
  });
}

TcpLink::~TcpLink() { Close(); }

void TcpLink::Open(const std::string& portName, Opened opened) {
  Close();
  portName_ = portName;
  const auto address = ParseTcpPortName(portName);
  if (!address) {
    constexpr std::string_view kNoAddress = "no tcp://HOST:PORT";
    if (log_ != nullptr)
      log_->Note(LogCategory::Link, "port " + portName + ": " + kNoAddress.data());
    opened(Failure{0, std::string(kNoAddress)});
    return;
  }
  opening_ = true;
  opened_ = std::move(opened);
  connectLimit_->start();
  socket_.connectToHost(QString::fromStdString(address->host), static_cast<quint16>(address->port));
}

void TcpLink::FinishOpen(const Result<>& result) {
  connectLimit_->stop();
  opening_ = false;
  if (result) {
    // Frames are small and paced: each goes out at once, not gathered.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  } else {
    if (log_ != nullptr) {
      log_->Note(LogCategory::Link, "port " + portName_ + ": " + result.failure().reason);
    }
    closing_ = true;
    socket_.abort();
    closing_ = false;
  }
  if (auto opened = std::exchange(opened_, {})) opened(result);
}

void TcpLink::Close() {
  // An answer not yet given is not told.
  connectLimit_->stop();
  opening_ = false;
  opened_ = {};
  collector_.Cancel();
  if (socket_.state() == QAbstractSocket::UnconnectedState || closing_) return;
  closing_ = true;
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
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

bool TcpLink::HasQueued() const { return socket_.bytesAvailable() > 0; }

}  // namespace korvel
