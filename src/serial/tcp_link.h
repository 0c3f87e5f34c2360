#pragma once

#include <memory>

#include "clock/clock.h"
#include "controller/link_log.h"
#include "controller/receive_collector.h"
#include "controller/transport.h"
#include "serial/tcp_socket.h"

namespace korvel {

// A serial port served on the network as raw TCP by a serial-port server
// (ser2net and the like) that runs the processor's line at 9600 baud 8N1:
// a port named "tcp://HOST:PORT". Bytes go out and come back as on a local
// port; a connection refused or not made in time does not open, and one
// that drops is closed at once, so the silence that follows ends the link.
// The socket comes from the program's network part, loaded on the first
// Open of a tcp:// name; a part that cannot be loaded fails that Open.
class TcpLink : public SerialPort, private ByteSource {
 public:
  // A server on the same network answers within milliseconds.
  static constexpr Milliseconds kConnectLimit{2000};

  explicit TcpLink(Clock& clock);
  ~TcpLink() override;

  // A server is named, not found: there is nothing to list.
  std::vector<std::string> ListPorts() override { return {}; }
  // Connects, and tells `opened` within kConnectLimit; a failure for a name
  // that is no tcp:// name, a network part that cannot be loaded, a host
  // not found, a connection refused or not made in time.
  void Open(const std::string& portName, Opened opened) override;
  // At once: unsent bytes are dropped.
  void Close() override;
  void SetReceiver(Receiver receiver) override { collector_.SetReceiver(std::move(receiver)); }
  bool isOpen() const override { return socket_ && socket_->Connected(); }
  void SetLog(LinkLog* log) { log_ = log; }
  void SendFrame(ByteSpan frame) override { Write(frame); }
  void SendImageRemainder(ByteSpan bytes) override { Write(bytes); }

 private:
  // The socket, made on first use; the failure says why it cannot be.
  Result<> MakeSocket();
  void FinishOpen(const Result<>& result);
  void Write(ByteSpan bytes);
  // Closes the connection after a failure, with the reason in the log.
  void Fail(std::string_view what);
  std::size_t ReadQueued(std::span<std::uint8_t> into) override;
  bool HasQueued() const override;

  ReceiveCollector collector_;
  std::unique_ptr<TcpSocket> socket_;
  std::unique_ptr<Timer> connectLimit_;
  Opened opened_;
  bool opening_ = false;
  bool closing_ = false;
  std::string portName_;  // as Open was given it, for the log
  LinkLog* log_ = nullptr;
};

}  // namespace korvel
