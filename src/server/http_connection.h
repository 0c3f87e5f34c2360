#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

#include "server/api_routes.h"
#include "server/http_request.h"

namespace korvel {

// One client's connection: its requests read as they arrive (bounded in
// size, and dropped when one does not arrive whole within the time), each
// answered in turn, a WebSocket upgrade handed on once it passed the
// routes' checks.
class HttpConnection : public QObject {
  Q_OBJECT

 public:
  static constexpr int kRequestTimeoutMs = 10000;
  static constexpr int kIdleTimeoutMs = 120000;

  // upgrade: takes the socket over, or answers a refusal and returns false.
  using Upgrade = std::function<bool(QTcpSocket* socket, const HttpRequest& request)>;
  HttpConnection(QTcpSocket* socket, ApiRoutes& routes, Upgrade upgrade, QObject* parent);

 signals:
  // Something was asked of the processor: the events may have something to tell.
  void Answered();

 private:
  void ReadRequests();
  void Respond(const HttpResponse& response, bool keepAlive, bool withBody = true);
  void Close();

  QTcpSocket* socket_;
  ApiRoutes& routes_;
  Upgrade upgrade_;
  QTimer requestTimer_;     // from a request's first byte until it is whole
  QTimer idleTimer_;        // between requests
  bool answering_ = false;  // a response is to come later
  bool closing_ = false;
};

}  // namespace korvel
