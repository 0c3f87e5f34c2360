// The network part of the program: a TcpSocket on Qt Network.

#include <QTcpSocket>
#include <type_traits>
#include <utility>

#include "parts/part_export.h"
#include "serial/tcp_socket.h"

namespace korvel {
namespace {

// Turns the signals of a QTcpSocket into the callbacks of Events. The handlers capture this, so
// the object must stay where it was made, and the destructor cuts the connections before the
// socket member closes and could signal again.
class QtTcpSocket : public TcpSocket {
 public:
  explicit QtTcpSocket(Events events) : events_(std::move(events)) {
    QObject::connect(&socket_, &QTcpSocket::connected, [this] { events_.connected(); });
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { events_.arrived(); });
    QObject::connect(&socket_, &QTcpSocket::errorOccurred,
                     [this](QAbstractSocket::SocketError) { events_.failed(); });
    QObject::connect(&socket_, &QTcpSocket::disconnected, [this] { events_.disconnected(); });
  }
  // The link is gone by now: nothing is told while the socket closes.
  ~QtTcpSocket() override { QObject::disconnect(&socket_, nullptr, nullptr, nullptr); }

  void Connect(const std::string& host, std::uint16_t port) override {
    socket_.connectToHost(QString::fromStdString(host), port);
  }
  void Abort() override { socket_.abort(); }
  bool Connected() const override { return socket_.state() == QAbstractSocket::ConnectedState; }
  bool Unconnected() const override { return socket_.state() == QAbstractSocket::UnconnectedState; }
  void SendAtOnce() override { socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1); }
  bool Write(ByteSpan bytes) override {
    const auto size = static_cast<qint64>(bytes.size());
    // QTcpSocket::write returns the number of bytes taken, or -1 on error; both a short count and
    // -1 become false.
    if (socket_.write(reinterpret_cast<const char*>(bytes.data()), size) != size) return false;
    // Starts sending now instead of waiting for the event loop to come round.
    socket_.flush();
    return true;
  }
  std::size_t Read(std::span<std::uint8_t> into) override {
    const qint64 count =
        socket_.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(into.size()));
    // The -1 of a failed read becomes 0, so the caller never sees a negative count turned into a
    // huge size.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }
  bool HasQueued() const override { return socket_.bytesAvailable() > 0; }
  std::string ErrorText() const override { return socket_.errorString().toStdString(); }

 private:
  Events events_;
  QTcpSocket socket_;
};

}  // namespace
}  // namespace korvel

// The caller owns the returned socket; TcpLink puts it in a unique_ptr.
KORVEL_PART_EXPORT korvel::TcpSocket* korvel_make_tcp_socket(korvel::TcpSocket::Events events) {
  return new korvel::QtTcpSocket(std::move(events));
}

// TcpLink finds the function by name and casts the pointer, where the compiler cannot compare
// signatures; a mismatch stops the build here instead.
static_assert(std::is_same_v<decltype(&korvel_make_tcp_socket), korvel::MakeTcpSocketFunction>);
