#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocketServer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/result.h"
#include "server/api_routes.h"
#include "server/serve_options.h"

class QWebSocket;

namespace korvel {

// The HTTP API, its WebSocket events and the page on one address: the
// routes answer, this holds the sockets. An event client gets the device's
// whole state first, then every change from any source, which is looked
// for whenever a request was answered and every few milliseconds while a
// client listens.
class ApiServer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMostEventClients = 100;
  static constexpr int kMostConnections = 256;

  ApiServer(std::vector<ApiDeviceEntry> devices, AccessTokens tokens, const ApiResources& resources,
            QObject* parent = nullptr);
  ~ApiServer() override;

  // Listens on the address; the failure says why not.
  Result<> Listen(const QHostAddress& address, quint16 port);
  quint16 port() const { return tcp_.serverPort(); }
  int eventClients() const;

  // Looks for changes now and tells the event clients.
  void TellChanges();

 private:
  struct Watched;
  void Accept();
  bool Upgrade(QTcpSocket* socket, const HttpRequest& request);
  void AcceptWebSocket();
  void Send(QWebSocket* client, const nlohmann::json& message);

  ApiRoutes routes_;
  QTcpServer tcp_;
  QWebSocketServer webSockets_;
  std::vector<std::unique_ptr<Watched>> watched_;  // one per device
  // The handshakes under way: their devices and when each began.
  std::vector<std::pair<std::size_t, qint64>> upgrading_;
  QTimer changes_;
  int connections_ = 0;
};

// Starts the API where the setup says; the failure says why it cannot listen.
// The setup's address is one that PrepareServe read.
Result<std::unique_ptr<ApiServer>> Serve(const ServeSetup& setup,
                                         std::vector<ApiDeviceEntry> devices,
                                         const ApiResources& resources);

}  // namespace korvel
