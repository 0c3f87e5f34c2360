#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "controller/transport.h"

namespace korvel {

// A TCP connection as TcpLink needs it. It is made by the program's network
// part (a module loaded on the first tcp:// port), so that a run over a
// serial cable or USB never maps the network libraries; the link's rules
// stay in the program.
class TcpSocket {
 public:
  // Told on the user-interface thread, as the socket's state changes.
  struct Events {
    std::function<void()> connected;
    std::function<void()> arrived;       // bytes are waiting to be read
    std::function<void()> failed;        // ErrorText() says why
    std::function<void()> disconnected;  // by the server, or by Abort()
  };

  virtual ~TcpSocket() = default;
  virtual void Connect(const std::string& host, std::uint16_t port) = 0;
  // Drops the connection and what is unsent, at once.
  virtual void Abort() = 0;
  virtual bool Connected() const = 0;
  virtual bool Unconnected() const = 0;
  // Each write goes out at once, not gathered with the next.
  virtual void SendAtOnce() = 0;
  // Queues the bytes and starts sending them; false when not all were taken.
  virtual bool Write(ByteSpan bytes) = 0;
  virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
  virtual bool HasQueued() const = 0;
  virtual std::string ErrorText() const = 0;
};

// The network part and its one function, which makes a socket that tells
// `events`.
inline constexpr char kNetworkPart[] = "korvel_network";
inline constexpr char kMakeTcpSocket[] = "korvel_make_tcp_socket";
using MakeTcpSocketFunction = TcpSocket* (*)(TcpSocket::Events events);

}  // namespace korvel
