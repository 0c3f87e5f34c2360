/*
 * Runs the API on a TCP port and tells WebSocket clients what changes on the devices. Accept gives
 * each socket to an HttpConnection, which calls back into Upgrade when a request asks for events;
 * Upgrade then notes the device and hands the socket to the WebSocket server. AcceptWebSocket
 * pairs the finished handshake with that note and sends the full state. From then on TellChanges
 * compares each device's view with the last one and sends the differences.
 */
#include "server/api_server.h"

#include <QDateTime>
#include <QUrl>
#include <QWebSocket>
#include <algorithm>

#include "server/device_json.h"
#include "server/http_connection.h"

namespace korvel {

namespace {

// While clients watch, the views are compared 50 times a second. An answered request and the end
// of an exchange run the comparison at once, without waiting for the timer.
constexpr int kChangesIntervalMs = 20;
constexpr int kHandshakeTimeoutMs = 10000;
// A client that reads nothing is dropped once this much waits for it.
constexpr qint64 kMostUnsentBytes = 4 * 1024 * 1024;
constexpr qint64 kMostIncomingMessage = 4096;

std::string Dump(const nlohmann::json& message) {
  return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// One for each device, at the same index as in routes_.devices(). `last` is the view that the next
// changes are measured against.
struct ApiServer::Watched {
  DeviceView last;
  std::vector<QWebSocket*> clients;
};

ApiServer::ApiServer(std::vector<ApiDeviceEntry> devices, AccessTokens tokens,
                     const ApiResources& resources, QObject* parent)
    : QObject(parent),
      routes_(std::move(devices), std::move(tokens), resources),
      webSockets_(QStringLiteral("korvel-server"), QWebSocketServer::NonSecureMode) {
  for (const ApiDeviceEntry& entry : routes_.devices()) {
    watched_.push_back(std::make_unique<Watched>(Watched{entry.device->View(), {}}));
  }
  routes_.exchangeEnded = [this](std::size_t device, const ExchangeResult& end) {
    // Changes go first, so a client has the new state before it hears that the exchange ended.
    TellChanges();
    for (QWebSocket* client : watched_[device]->clients) Send(client, ExchangeResultJson(end));
  };
  webSockets_.setHandshakeTimeout(kHandshakeTimeoutMs);
  connect(&tcp_, &QTcpServer::newConnection, this, &ApiServer::Accept);
  connect(&webSockets_, &QWebSocketServer::newConnection, this, &ApiServer::AcceptWebSocket);
  changes_.setInterval(kChangesIntervalMs);
  connect(&changes_, &QTimer::timeout, this, &ApiServer::TellChanges);
}

ApiServer::~ApiServer() {
  for (const auto& watched : watched_) {
    for (QWebSocket* client : watched->clients) {
      // Disconnected from the server first: deleting a client can emit `disconnected`, and the
      // handler would change the list this loop walks through.
      client->disconnect(this);
      delete client;
    }
  }
}

Result<> ApiServer::Listen(const QHostAddress& address, quint16 port) {
  if (!tcp_.listen(address, port)) {
    return Failure{static_cast<int>(tcp_.serverError()),
                   "cannot listen on " + address.toString().toStdString() + ":" +
                       std::to_string(port) + ": " + tcp_.errorString().toStdString()};
  }
  return {};
}

int ApiServer::eventClients() const {
  // A handshake that failed is forgotten once the WebSocket server gave up on it.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // Handshakes under way count as clients, so many begun at once cannot pass the limit together.
  // An entry is dropped after 11 seconds, one second past the WebSocket server's own timeout.
  auto& upgrading = const_cast<ApiServer*>(this)->upgrading_;
  std::erase_if(upgrading,
                [&](const auto& begun) { return now - begun.second > kHandshakeTimeoutMs + 1000; });
  std::size_t count = upgrading_.size();
  for (const auto& watched : watched_) count += watched->clients.size();
  return static_cast<int>(count);
}

void ApiServer::Accept() {
  while (QTcpSocket* socket = tcp_.nextPendingConnection()) {
    if (connections_ >= kMostConnections) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    ++connections_;
    // Counted until the socket object is destroyed, not just closed, so a socket that is never
    // deleted would hold its place for good.
    connect(socket, &QObject::destroyed, this, [this] { --connections_; });
    auto* connection = new HttpConnection(
        socket, routes_,
        [this](QTcpSocket* upgrading, const HttpRequest& request) {
          return Upgrade(upgrading, request);
        },
        this);
    connect(connection, &HttpConnection::Answered, this, &ApiServer::TellChanges);
  }
}

bool ApiServer::Upgrade(QTcpSocket* socket, const HttpRequest& request) {
  auto checked = routes_.Upgrade(request);
  // When there is no room, the 503 replaces whatever the routes said, another refusal included.
  if (eventClients() >= kMostEventClients) {
    checked = ErrorResponse(503, "too-many-clients",
                            "at most " + std::to_string(kMostEventClients) + " event clients");
  }
  if (const auto* refused = std::get_if<HttpResponse>(&checked)) {
    const std::string bytes = HttpResponseBytes(*refused, false);
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    return false;
  }
  // Noted before the handshake starts, since AcceptWebSocket drops a client that has no entry
  // here.
  upgrading_.emplace_back(std::get<std::size_t>(checked), QDateTime::currentMSecsSinceEpoch());
  webSockets_.handleConnection(socket);
  // Bytes that have already arrived raise no new signal; this one makes the WebSocket server read
  // the handshake waiting in the socket.
  emit socket->readyRead();
  return true;
}

void ApiServer::AcceptWebSocket() {
  while (QWebSocket* client = webSockets_.nextPendingConnection()) {
    // The path was checked before the handshake began.
    const auto path = PathSegments(client->requestUrl().path(QUrl::FullyEncoded).toStdString());
    const auto& devices = routes_.devices();
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const auto& entry) {
      return path && path->size() == 5 && entry.id == (*path)[3];
    });
    // Entries are matched by device alone, the oldest first; two handshakes for the same device
    // can swap entries without harm, as an entry holds only the index and the time. A handshake
    // whose entry has been dropped ends here.
    const auto begun = std::find_if(upgrading_.begin(), upgrading_.end(), [&](const auto& u) {
      return found != devices.end() && u.first == std::size_t(found - devices.begin());
    });
    if (begun == upgrading_.end()) {
      client->abort();
      client->deleteLater();
      continue;
    }
    const std::size_t device = begun->first;
    upgrading_.erase(begun);
    client->setMaxAllowedIncomingMessageSize(kMostIncomingMessage);
    client->setMaxAllowedIncomingFrameSize(kMostIncomingMessage);
    Watched& watched = *watched_[device];
    watched.clients.push_back(client);
    connect(client, &QWebSocket::disconnected, this, [this, client, device] {
      auto& clients = watched_[device]->clients;
      clients.erase(std::remove(clients.begin(), clients.end(), client), clients.end());
      client->deleteLater();
      if (eventClients() == 0) changes_.stop();
    });
    // Brings `last` up to date first, so the state sent next is the same view that later changes
    // are measured from.
    TellChanges();
    nlohmann::json state = DeviceJson(watched.last);
    state["event"] = "state";
    Send(client, state);
    changes_.start();
  }
}

void ApiServer::Send(QWebSocket* client, const nlohmann::json& message) {
  // Tested before the message is added, so the amount waiting can pass the limit by one message
  // before the client is dropped.
  if (client->bytesToWrite() > kMostUnsentBytes) {
    client->abort();
    return;
  }
  client->sendTextMessage(QString::fromStdString(Dump(message)));
}

void ApiServer::TellChanges() {
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    Watched& watched = *watched_[i];
    DeviceView now = routes_.devices()[i].device->View();
    const auto changes = DeviceChanges(watched.last, now);
    // Moved on even when nobody watches, so a client that joins later is not sent old changes.
    watched.last = std::move(now);
    for (const auto& change : changes) {
      // A copy: a client dropped as too slow leaves the list.
      const std::vector<QWebSocket*> clients = watched.clients;
      for (QWebSocket* client : clients) Send(client, change);
    }
  }
}

// Gives back a server that is already listening, or the reason it could not. The devices and the
// resources must outlive it, as it keeps only pointers and a reference to them.
Result<std::unique_ptr<ApiServer>> Serve(const ServeSetup& setup,
                                         std::vector<ApiDeviceEntry> devices,
                                         const ApiResources& resources) {
  auto server = std::make_unique<ApiServer>(std::move(devices), setup.tokens, resources);
  const QHostAddress address(QString::fromStdString(setup.address));
  if (auto listening = server->Listen(address, setup.port); !listening) {
    return listening.failure();
  }
  return server;
}

}  // namespace korvel
