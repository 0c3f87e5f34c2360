/*
 * Runs the port over a TCP connection whose socket is made once and kept for later opens. Open
 * starts the connection and returns; FinishOpen gives the answer when the socket connects, fails
 * or the time limit runs out, whichever is first. opening_ and closing_ tell the socket's events
 * apart: during opening they settle the answer, during closing they are ignored, and otherwise
 * they mean a lost link and go to Fail.
 */
#include "serial/tcp_link.h"

#include <utility>

#include "controller/port_list.h"
#include "parts/part_library.h"

namespace korvel {

TcpLink::TcpLink(Clock& clock)
    : collector_(clock, *this),
      connectLimit_(clock.CreateTimer("tcpConnectLimit", kConnectLimit, [this] {
        FinishOpen(Failure{0, "no connection within 2 s"});
      })) {}

TcpLink::~TcpLink() { Close(); }

Result<> TcpLink::MakeSocket() {
  if (socket_) return {};
  const auto make = PartFunction(kNetworkPart, kMakeTcpSocket);
  if (!make) {
    return Failure{0,
                   "the network part of the program could not be loaded: " + make.failure().reason};
  }
  TcpSocket::Events events;
  events.connected = [this] {
    if (opening_) FinishOpen({});
  };
  events.arrived = [this] { collector_.OnArrival(); };
  // Opening reports its own failure; closing reports nothing.
  events.failed = [this] {
    if (opening_) {
      FinishOpen(Failure{0, socket_->ErrorText()});
    } else if (!closing_) {
      Fail("failed");
    }
  };
  events.disconnected = [this] {
    if (!opening_ && !closing_) Fail("was closed by the server");
  };
  socket_.reset(reinterpret_cast<MakeTcpSocketFunction>(*make)(std::move(events)));
  return {};
}

void TcpLink::Open(const std::string& portName, Opened opened) {
  Close();
  portName_ = portName;
  const auto address = ParseTcpPortName(portName);
  Result<> ready = address ? MakeSocket() : Failure{0, "no tcp://HOST:PORT"};
  if (!ready) {
    if (log_ != nullptr)
      log_->Note(LogCategory::Link, "port " + portName + ": " + ready.failure().reason);
    opened(ready);
    return;
  }
  opening_ = true;
  // The state and the callback are set before Connect, so an event raised from within it already
  // finds them.
  opened_ = std::move(opened);
  connectLimit_->start();
  socket_->Connect(address->host, static_cast<std::uint16_t>(address->port));
}

void TcpLink::FinishOpen(const Result<>& result) {
  connectLimit_->stop();
  opening_ = false;
  if (result) {
    // Frames are small and paced: each goes out at once, not gathered.
    socket_->SendAtOnce();
  } else {
    if (log_ != nullptr) {
      log_->Note(LogCategory::Link, "port " + portName_ + ": " + result.failure().reason);
    }
    // Abort can signal a disconnect, and opening_ is already false here; without closing_ that
    // would be reported as a close by the server.
    closing_ = true;
    socket_->Abort();
    closing_ = false;
  }
  // The callback is taken out before it is called, so it runs at most once and may itself call
  // Open.
  if (auto opened = std::exchange(opened_, {})) opened(result);
}

void TcpLink::Close() {
  // An answer not yet given is not told.
  connectLimit_->stop();
  opening_ = false;
  opened_ = {};
  collector_.Cancel();
  // Asks for Unconnected rather than isOpen, so that a connection still being made is aborted too.
  if (!socket_ || socket_->Unconnected() || closing_) return;
  closing_ = true;
  socket_->Abort();
  closing_ = false;
}

void TcpLink::Write(ByteSpan bytes) {
  if (!isOpen() || bytes.empty()) return;
  if (!socket_->Write(bytes)) Fail("write failed");
}

void TcpLink::Fail(std::string_view what) {
  if (log_ != nullptr) {
    log_->Note(LogCategory::Link, "port " + portName_ + " " + std::string(what) + ": " +
                                      socket_->ErrorText() + ", closed");
  }
  Close();
}

std::size_t TcpLink::ReadQueued(std::span<std::uint8_t> into) {
  return socket_ ? socket_->Read(into) : 0;
}

bool TcpLink::HasQueued() const { return socket_ && socket_->HasQueued(); }

}  // namespace korvel
