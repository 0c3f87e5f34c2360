/*
 * Reads requests from one socket, has the routes answer them and writes the responses in order.
 * ReadRequests is the loop at the centre: it runs when bytes arrive and again after a late answer,
 * and stops while answering_ or closing_ is set, so a second request sent early waits in the
 * socket until the first has its response. The object ends itself with deleteLater, either in
 * Close or once an upgrade took the socket.
 */
#include "server/http_connection.h"

#include <QPointer>

namespace korvel {

namespace {

bool AsksForWebSocket(const HttpRequest& request) {
  const auto upgrade = request.Header("upgrade");
  return upgrade && upgrade->size() == 9 && QByteArray(upgrade->data(), 9).toLower() == "websocket";
}

}  // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, ApiRoutes& routes, Upgrade upgrade,
                               QObject* parent)
    : QObject(parent), socket_(socket), routes_(routes), upgrade_(std::move(upgrade)) {
  // Never more than one request's worth is held: past that the head or
  // the body is too large, which a full buffer shows.
  socket_->setReadBufferSize(static_cast<qint64>(kMostHeadBytes + kMostBodyBytes + 1));
  requestTimer_.setSingleShot(true);
  requestTimer_.setInterval(kRequestTimeoutMs);
  idleTimer_.setSingleShot(true);
  idleTimer_.setInterval(kIdleTimeoutMs);
  connect(&requestTimer_, &QTimer::timeout, this, [this] {
    Respond(ErrorResponse(408, ErrorCode(408), "the request did not arrive whole within 10 s"),
            false);
  });
  connect(&idleTimer_, &QTimer::timeout, this, &HttpConnection::Close);
  connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::ReadRequests);
  connect(socket_, &QTcpSocket::disconnected, this, &HttpConnection::Close);
  idleTimer_.start();
  // Bytes may have come in before readyRead was connected, and no signal would tell of those.
  ReadRequests();
}

void HttpConnection::ReadRequests() {
  while (!answering_ && !closing_ && socket_->bytesAvailable() > 0) {
    idleTimer_.stop();
    // Peeking leaves the bytes in the socket, so an incomplete request is read again from its
    // first byte when more arrives.
    const QByteArray received = socket_->peek(socket_->bytesAvailable());
    const HttpRead read = ReadHttpRequest(std::string_view(received.constData(), received.size()));
    if (read.kind == HttpRead::Kind::Incomplete) {
      // More bytes do not restart the timer: the limit is for the whole request, however slowly it
      // trickles in.
      if (!requestTimer_.isActive()) requestTimer_.start();
      return;
    }
    requestTimer_.stop();
    if (read.kind == HttpRead::Kind::Refused) {
      Respond(ErrorResponse(read.status, ErrorCode(read.status), read.reason), false);
      return;
    }
    const HttpRequest& request = read.request;
    if (AsksForWebSocket(request) && request.method == "GET") {
      // The socket still holds the handshake, for the WebSocket server to read.
      socket_->disconnect(this);
      QTcpSocket* socket = socket_;
      // Set before the socket is handed over, so that Respond and ReadRequests leave it alone from
      // here on.
      closing_ = true;
      if (!upgrade_(socket, request)) socket->disconnectFromHost();
      deleteLater();
      return;
    }
    socket_->read(static_cast<qint64>(read.consumed));
    const bool keepAlive = request.keepAlive;
    const bool withBody = request.method != "HEAD";
    answering_ = true;
    // The late answer may come after the connection is gone; the QPointer is then null and the
    // answer is dropped.
    QPointer<HttpConnection> self(this);
    const auto answer = routes_.Answer(request, [self, keepAlive, withBody](HttpResponse response) {
      if (!self) return;
      self->answering_ = false;
      self->Respond(response, keepAlive, withBody);
      emit self->Answered();
      self->ReadRequests();
    });
    emit Answered();
    // Without an answer at hand the callback brings it later, and answering_ stays set until then.
    if (!answer) return;
    answering_ = false;
    Respond(*answer, keepAlive, withBody);
  }
  if (!answering_ && !closing_) idleTimer_.start();
}

void HttpConnection::Respond(const HttpResponse& response, bool keepAlive, bool withBody) {
  if (closing_) return;
  const std::string bytes = HttpResponseBytes(response, keepAlive, withBody);
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  if (!keepAlive) {
    closing_ = true;
    // What was written still goes out before the socket closes; its disconnected signal then runs
    // Close.
    socket_->disconnectFromHost();
  }
}

void HttpConnection::Close() {
  closing_ = true;
  requestTimer_.stop();
  idleTimer_.stop();
  // Cut off first, because abort emits disconnected, which would run Close a second time.
  socket_->disconnect(this);
  if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->abort();
  socket_->deleteLater();
  deleteLater();
}

}  // namespace korvel
