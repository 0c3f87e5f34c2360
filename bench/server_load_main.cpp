// korvel-server under load, run by bench/server_figures against a server
// that is up: one change to 100 event clients (from the request sent to
// the last client's message, median and slowest of 20), then 1000 edits,
// then the server's memory.
//   korvel_server_load PORT SERVER_PID

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Checks the condition first, then lets Qt deliver socket events for up to 1 ms, and repeats. The
// sockets here advance only while this loop runs, and the condition is called once per turn, so it
// may itself read and count.
bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

// Content-Length is taken from the finished body, so gain indexes of one, two or three digits all
// frame correctly when requests follow each other on one connection.
QByteArray Patch(int gainIndex) {
  const QByteArray body = "{\"Out 2\": {\"gainIndex\": " + QByteArray::number(gainIndex) + "}}";
  return "PATCH /api/v1/devices/main/settings HTTP/1.1\r\nHost: 127.0.0.1\r\n"
         "Content-Type: application/json\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The key carries its colon, as in "VmRSS:", and what follows it on the line is returned trimmed,
// unit included. An unreadable file or an absent key gives "?".
QByteArray Status(qint64 pid, const char* key) {
  QFile file("/proc/" + QByteArray::number(pid) + "/status");
  if (!file.open(QIODevice::ReadOnly)) return "?";
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith(key)) return line.mid(static_cast<qsizetype>(qstrlen(key))).trimmed();
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: korvel_server_load PORT SERVER_PID\n");
    return 2;
  }
  const quint16 port = static_cast<quint16>(QByteArray(argv[1]).toUInt());
  const qint64 pid = QByteArray(argv[2]).toLongLong();
  const QString origin = "http://127.0.0.1:" + QString::number(port);

  constexpr int kClients = 100;
  std::vector<std::unique_ptr<QWebSocket>> clients;
  // Gain messages seen by each client, counted over the whole run and never reset.
  std::vector<int> settings(kClients, 0);
  int states = 0;
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(std::make_unique<QWebSocket>(origin));
    // The index is captured by value because the loop variable is gone by the time messages
    // arrive.
    QObject::connect(clients.back().get(), &QWebSocket::textMessageReceived,
                     [&, i](const QString& text) {
                       if (text.contains("\"event\":\"state\"")) ++states;
                       if (text.contains("\"field\":\"gainDb\"")) ++settings[i];
                     });
    clients.back()->open(
        QUrl("ws://127.0.0.1:" + QString::number(port) + "/api/v1/devices/main/events"));
  }
  // Timing starts only once the state messages counted equal the number of clients.
  if (!WaitFor([&] { return states == kClients; }, 20000)) {
    std::fprintf(stderr, "korvel_server_load: only %d of %d clients got the state\n", states,
                 kClients);
    return 1;
  }
  std::printf("server memory with %d event clients: VmRSS %s\n", kClients,
              Status(pid, "VmRSS:").constData());

  QTcpSocket http;
  http.connectToHost("127.0.0.1", port);
  http.waitForConnected(5000);
  std::vector<double> fanOut;
  for (int round = 1; round <= 20; ++round) {
    QElapsedTimer timer;
    timer.start();
    // Odd rounds send 110 and even rounds 100, so each round differs from the one before and has a
    // change to announce.
    http.write(Patch(100 + round % 2 * 10));
    const bool all = WaitFor(
        [&] {
          http.readAll();
          // The counters are cumulative, so round 3 ends when the slowest client has counted three
          // messages.
          return std::all_of(settings.begin(), settings.end(), [&](int n) { return n >= round; });
        },
        5000);
    if (!all) {
      std::fprintf(stderr, "korvel_server_load: round %d did not reach every client\n", round);
      return 1;
    }
    fanOut.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(fanOut.begin(), fanOut.end());
  // With 20 sorted times the median printed is the eleventh, index 10. The goal is only printed;
  // missing it does not change the exit code.
  std::printf("one change to %d event clients: median %.2f ms, slowest %.2f ms (goal <= 50 ms)\n",
              kClients, fanOut[fanOut.size() / 2], fanOut.back());

  QElapsedTimer storm;
  storm.start();
  // These writes queue in the socket without awaiting replies; the wait below sends what remains.
  for (int i = 0; i < 1000; ++i) http.write(Patch(i % 200));
  int answered = 0;
  // A timeout is no failure here: the line printed next shows how many were answered.
  WaitFor(
      [&] {
        answered += static_cast<int>(http.readAll().count("HTTP/1.1 200"));
        return answered >= 1000;
      },
      30000);
  std::printf("1000 edits on one connection: %d answered in %lld ms\n", answered,
              static_cast<long long>(storm.elapsed()));
  std::printf("server memory after them: VmRSS %s, peak VmHWM %s\n",
              Status(pid, "VmRSS:").constData(), Status(pid, "VmHWM:").constData());
  return 0;
}
