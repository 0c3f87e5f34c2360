// korvel-server as a process against korvel-sim on a pty: the API over real
// sockets, its events, tokens, a storm of edits, a lost link, damaged HTTP.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/processor_engine.h"
#include "sim/state_store.h"
#include "support/qt_application.h"

namespace korvel {
namespace {

using Json = nlohmann::json;

constexpr int kOut2 = 3;

// Runs the event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

struct Reply {
  int status = 0;
  std::string body;
  Json json() const { return Json::parse(body, nullptr, false); }
};

// One connection to the server, requests sent and answers read in turn.
class Client {
 public:
  explicit Client(quint16 port) {
    socket_.connectToHost("127.0.0.1", port);
    socket_.waitForConnected(5000);
  }

  void Send(const std::string& bytes) {
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket_.flush();
  }
  void Send(const std::string& method, const std::string& path, const std::string& body = {},
            const std::string& headers = {}) {
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers;
    if (!body.empty()) request += "Content-Type: application/json\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    Send(request);
  }
  // The next response whole; status 0 when the connection ended first.
  Reply Read(int milliseconds = 10000) {
    Reply reply;
    std::size_t headEnd = std::string::npos;
    std::size_t length = 0;
    WaitFor(
        [&] {
          buffer_ += socket_.readAll().toStdString();
          if (headEnd == std::string::npos &&
              (headEnd = buffer_.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t at = buffer_.find("Content-Length: ");
            length = at < headEnd ? std::stoul(buffer_.substr(at + 16)) : 0;
          }
          return (headEnd != std::string::npos && buffer_.size() >= headEnd + 4 + length) ||
                 socket_.state() == QAbstractSocket::UnconnectedState;
        },
        milliseconds);
    if (headEnd == std::string::npos || buffer_.size() < headEnd + 4 + length) return reply;
    reply.status = std::stoi(buffer_.substr(9, 3));
    reply.body = buffer_.substr(headEnd + 4, length);
    buffer_.erase(0, headEnd + 4 + length);
    return reply;
  }
  Reply Call(const std::string& method, const std::string& path, const std::string& body = {},
             const std::string& headers = {}) {
    Send(method, path, body, headers);
    return Read();
  }
  bool Closed(int milliseconds) {
    return WaitFor(
        [&] {
          socket_.readAll();
          return socket_.state() == QAbstractSocket::UnconnectedState;
        },
        milliseconds);
  }

 private:
  QTcpSocket socket_;
  std::string buffer_;
};

// A WebSocket listening to a device's events.
class Listener {
 public:
  // origin: the page's own by default.
  Listener(quint16 port, QString origin = {}) {
    if (origin.isEmpty()) origin = "http://127.0.0.1:" + QString::number(port);
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
      messages.push_back(Json::parse(text.toStdString()));
    });
    QNetworkRequest request(
        QUrl("ws://127.0.0.1:" + QString::number(port) + "/api/v1/devices/main/events"));
    request.setRawHeader("Origin", origin.toUtf8());
    socket_.open(request);
  }
  // The setting messages of the field received so far.
  std::vector<Json> Settings(const std::string& field) const {
    std::vector<Json> found;
    for (const Json& m : messages) {
      if (m["event"] == "setting" && m["field"] == field) found.push_back(m);
    }
    return found;
  }
  std::vector<Json> messages;
  QWebSocket& socket() { return socket_; }

 private:
  QWebSocket socket_;
};

class ServerE2e : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  QProcess sim;
  QProcess server;
  quint16 port = 0;
  std::string serverOutput;

  ServerE2e() { EnsureQtApplication<QCoreApplication>(); }
  ~ServerE2e() override {
    server.kill();
    server.waitForFinished(3000);
    StopSim();
  }

  std::string StatePath() const { return folder.filePath("sim-state").toStdString(); }

  QByteArray StartSim() {
    sim.setProgram(KORVEL_SIM_PATH);
    sim.setArguments({"--state", QString::fromStdString(StatePath())});
    sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim.start();
    if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) return {};
    return sim.readLine().trimmed();
  }
  void StopSim() {
    if (sim.state() == QProcess::NotRunning) return;
    sim.write("quit\n");
    if (!sim.waitForFinished(5000)) sim.kill();
  }
  void SimSays(const char* command) {
    sim.write(command);
    sim.write("\n");
  }
  // What the simulated processor holds, read from its state once it has quit.
  DspSettings ProcessorSettings() {
    StopSim();
    sim::ProcessorEngine engine;
    EXPECT_TRUE(sim::LoadState(StatePath(), engine));
    return engine.settings();
  }

  // Starts korvel-server; false when it did not say where it listens
  // (serverOutput then holds what it said).
  bool StartServer(QStringList arguments) {
    server.setProgram(KORVEL_SERVER_PATH);
    arguments << "--listen"
              << "127.0.0.1:0";
    server.setArguments(arguments);
    server.start();
    const bool listening = WaitFor(
        [&] {
          serverOutput += server.readAllStandardError().toStdString();
          return serverOutput.find("listening on http://127.0.0.1:") != std::string::npos ||
                 server.state() == QProcess::NotRunning;
        },
        10000);
    const std::size_t at = serverOutput.find("127.0.0.1:");
    if (!listening || at == std::string::npos) return false;
    port = static_cast<quint16>(std::stoi(serverOutput.substr(at + 10)));
    return true;
  }
  // korvel-sim and korvel-server, linked: the names have been read.
  void StartLinked(QStringList extra = {}) {
    const QByteArray pty = StartSim();
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(StartServer(QStringList{"--device", "main=" + QString(pty)} + extra))
        << serverOutput;
    ASSERT_TRUE(WaitForDevice(
        [](const Json& d) { return d["linked"] == true && d["names"][0] == "Flat"; }));
  }
  bool WaitForDevice(const std::function<bool(const Json&)>& condition, int milliseconds = 10000) {
    Client client(port);
    return WaitFor(
        [&] {
          const Json device = client.Call("GET", "/api/v1/devices/main").json();
          return device.is_object() && condition(device);
        },
        milliseconds);
  }
};

TEST_F(ServerE2e, AnEditReachesTheProcessorAndAnExchangeAnswersWhenDone) {
  StartLinked();
  Client client(port);
  const Reply patched = client.Call("PATCH", "/api/v1/devices/main/settings",
                                    R"({"Out 2": {"gainDb": -3.04, "mute": true}})");
  EXPECT_EQ(patched.status, 200) << patched.body;
  EXPECT_EQ(patched.json()["settings"]["Out 2"]["gainDb"], -3.0);
  const Reply stored =
      client.Call("POST", "/api/v1/devices/main/presets/6/store", R"({"name": "Night"})");
  EXPECT_EQ(stored.status, 200) << stored.body;
  const Reply recalled = client.Call("POST", "/api/v1/devices/main/presets/6/recall");
  EXPECT_EQ(recalled.status, 200) << recalled.body;
  EXPECT_EQ(recalled.json()["activePreset"], 6);
  EXPECT_EQ(client.Call("GET", "/").status, 200);
  EXPECT_EQ(client.Call("GET", "/api/v1/openapi.json").json()["openapi"], "3.0.3");
  const Reply picture = client.Call("GET", "/api/v1/devices/main/response.png?width=400");
  EXPECT_EQ(picture.body.substr(1, 3), "PNG");
  const Json curves = client.Call("GET", "/api/v1/devices/main/response.json").json();
  ASSERT_TRUE(curves.is_array() && !curves.empty());
  EXPECT_TRUE(curves[0].contains("frequency_hz") && curves[0].contains("out2_db"));
  EXPECT_TRUE(WaitForDevice([](const Json& d) { return d["activePreset"] == 6; }));
  const DspSettings processor = ProcessorSettings();
  EXPECT_EQ(processor.mute[kOut2], 1);
}

TEST_F(ServerE2e, FiftyEventClientsReceiveTheSameChangesInOrder) {
  StartLinked();
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < 50; ++i) listeners.push_back(std::make_unique<Listener>(port));
  ASSERT_TRUE(WaitFor(
      [&] {
        return std::all_of(listeners.begin(), listeners.end(),
                           [](const auto& l) { return !l->messages.empty(); });
      },
      10000));
  for (const auto& listener : listeners) EXPECT_EQ(listener->messages[0]["event"], "state");
  Client client(port);
  for (const double gain : {-1.0, -2.0, -3.0, -4.0, -5.0}) {
    ASSERT_EQ(client
                  .Call("PATCH", "/api/v1/devices/main/settings",
                        Json{{"Out 2", {{"gainDb", gain}}}}.dump())
                  .status,
              200);
  }
  ASSERT_TRUE(WaitFor(
      [&] {
        return std::all_of(listeners.begin(), listeners.end(),
                           [](const auto& l) { return l->Settings("gainDb").size() == 5; });
      },
      5000));
  for (const auto& listener : listeners) {
    std::vector<double> gains;
    for (const Json& m : listener->Settings("gainDb")) {
      EXPECT_EQ(m["channel"], "Out 2");
      gains.push_back(m["value"]);
    }
    EXPECT_EQ(gains, (std::vector<double>{-1, -2, -3, -4, -5}));
  }
}

TEST_F(ServerE2e, AStormOfEditsIsCoalescedAndTheProcessorEndsAtTheLast) {
  StartLinked();
  constexpr int kRequests = 1000;
  std::vector<std::unique_ptr<Client>> clients;
  for (int c = 0; c < 4; ++c) clients.push_back(std::make_unique<Client>(port));
  QDeadlineTimer within(5000);
  const auto patch = [](int i) {
    return Json{{"Out 2", {{"gainIndex", i % 200}}}, {"Out 1", {{"delaySteps", i}}}}.dump();
  };
  // Pipelined on four connections, each answered in turn; the last one
  // alone once the others are answered, so that it is the last one made.
  for (int i = 0; i < kRequests - 1; ++i) {
    clients[i % 4]->Send("PATCH", "/api/v1/devices/main/settings", patch(i));
  }
  int answered = 0;
  for (int i = 0; i < kRequests - 1; ++i) answered += clients[i % 4]->Read().status == 200;
  answered +=
      clients[0]->Call("PATCH", "/api/v1/devices/main/settings", patch(kRequests - 1)).status ==
      200;
  EXPECT_FALSE(within.hasExpired());
  EXPECT_EQ(answered, kRequests);
  const int last = kRequests - 1;
  ASSERT_TRUE(WaitForDevice([&](const Json& d) {
    return d["settings"]["gainIndex"][kOut2] == last % 200 &&
           d["settings"]["delaySteps"][2] == last;
  }));
  // The send queue keeps one message per group: the last ones go out within
  // a few of its paced sends.
  WaitFor([] { return false; }, 3000);
  const DspSettings processor = ProcessorSettings();
  EXPECT_EQ(processor.gainIndex[kOut2], last % 200);
  EXPECT_EQ(processor.delaySteps[2], last);
}

TEST_F(ServerE2e, ALostLinkIsToldAndComesBackByItself) {
  StartLinked();
  Listener listener(port);
  ASSERT_TRUE(WaitFor([&] { return !listener.messages.empty(); }, 5000));
  SimSays("silent");
  const auto linkEvents = [&](bool linked) {
    return std::count_if(listener.messages.begin(), listener.messages.end(), [&](const Json& m) {
      return m["event"] == "link" && m["linked"] == linked;
    });
  };
  ASSERT_TRUE(WaitFor([&] { return linkEvents(false) > 0; }, 6000));
  Client client(port);
  EXPECT_EQ(client.Call("POST", "/api/v1/devices/main/presets/2/recall").status, 503);
  // An offline edit, as in the window.
  const Reply offline = client.Call("POST", "/api/v1/devices/main/channels/out1/mute");
  EXPECT_EQ(offline.json()["linked"], false) << offline.body;
  SimSays("resume");
  EXPECT_TRUE(
      WaitForDevice([](const Json& d) { return d["linked"] == true && !d["busy"]; }, 15000));
}

TEST_F(ServerE2e, DamagedHttpIsRefusedAndNothingElseSuffers) {
  StartLinked();
  // Held open half way: dropped after 10 s.
  Client stalled(port);
  stalled.Send("GET /api/v1/devices HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  // Gone mid-request.
  {
    Client vanishing(port);
    vanishing.Send(
        "PATCH /api/v1/devices/main/settings HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{");
    QCoreApplication::processEvents();
  }
  Client client(port);
  // 10 MB: refused by its length, before the body is read.
  client.Send(
      "PATCH /api/v1/devices/main/settings HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/json\r\nContent-Length: 10485760\r\n\r\n");
  EXPECT_EQ(client.Read().status, 413);
  Client other(port);
  EXPECT_EQ(
      other.Call("PATCH", "/api/v1/devices/main/settings", "{\"Out 2\": \"\xC3\x28\"}").status,
      400);
  EXPECT_EQ(other
                .Call("PATCH", "/api/v1/devices/main/settings",
                      std::string(10000, '[') + std::string(10000, ']'))
                .status,
            400);
  EXPECT_EQ(other.Call("GET", "/api/v1/devices").status, 200);
  const Reply dropped = stalled.Read(13000);
  EXPECT_EQ(dropped.status, 408);
  EXPECT_TRUE(stalled.Closed(2000));
}

TEST_F(ServerE2e, AnotherOriginMayNotListen) {
  StartLinked();
  Listener stranger(port, "http://evil.example");
  Listener page(port);
  ASSERT_TRUE(WaitFor([&] { return !page.messages.empty(); }, 5000));
  EXPECT_TRUE(WaitFor(
      [&] { return stranger.socket().state() == QAbstractSocket::UnconnectedState; }, 5000));
  EXPECT_TRUE(stranger.messages.empty());
}

class ServerTokensE2e : public ServerE2e {
 protected:
  std::string TokenFile(const std::string& name, const std::string& token, mode_t mode) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path) << token << "\n";
    ::chmod(path.c_str(), mode);
    return path;
  }
};

TEST_F(ServerTokensE2e, EveryRequestNeedsItsTokenAndReadOnlyWatches) {
  const std::string full = TokenFile("token", "full-token-0123456789", 0600);
  const std::string watch = TokenFile("read-token", "read-token-0123456789", 0600);
  const QByteArray pty = StartSim();
  ASSERT_TRUE(
      StartServer({"--device", "main=" + QString(pty), "--token-file", QString::fromStdString(full),
                   "--read-token-file", QString::fromStdString(watch)}))
      << serverOutput;
  Client client(port);
  EXPECT_EQ(client.Call("GET", "/api/v1/devices").status, 401);
  EXPECT_EQ(client.Call("GET", "/api/v1/devices", {}, "Authorization: Bearer wrong-token-0123\r\n")
                .status,
            401);
  EXPECT_EQ(
      client.Call("GET", "/api/v1/devices", {}, "Authorization: Bearer read-token-0123456789\r\n")
          .status,
      200);
  EXPECT_EQ(client
                .Call("POST", "/api/v1/devices/main/channels/out2/mute", {},
                      "Authorization: Bearer read-token-0123456789\r\n")
                .status,
            403);
  EXPECT_EQ(client
                .Call("POST", "/api/v1/devices/main/channels/out2/mute", {},
                      "Authorization: Bearer full-token-0123456789\r\n")
                .status,
            200);
  // The token never reaches the log.
  server.kill();
  server.waitForFinished(3000);
  serverOutput += server.readAllStandardError().toStdString();
  EXPECT_EQ(serverOutput.find("token-0123456789"), std::string::npos);
}

TEST_F(ServerTokensE2e, ATokenFileOthersMayReadAndANetworkAddressWithoutATokenAreRefused) {
  const std::string open = TokenFile("token", "full-token-0123456789", 0644);
  server.setProgram(KORVEL_SERVER_PATH);
  server.setArguments({"--token-file", QString::fromStdString(open)});
  server.start();
  ASSERT_TRUE(server.waitForFinished(10000));
  EXPECT_EQ(server.exitCode(), 1);
  EXPECT_NE(server.readAllStandardError().toStdString().find("chmod 600"), std::string::npos);

  server.setArguments({"--listen", "0.0.0.0:0"});
  server.start();
  ASSERT_TRUE(server.waitForFinished(10000));
  EXPECT_EQ(server.exitCode(), 1);
  EXPECT_NE(server.readAllStandardError().toStdString().find("a token is needed"),
            std::string::npos);
}

}  // namespace
}  // namespace korvel
