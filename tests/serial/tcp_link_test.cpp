// TcpLink against a local port that refuses.

#include "serial/tcp_link.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <optional>

#include "clock/qt_clock.h"
#include "controller/link_log.h"
#include "support/qt_application.h"
#include "support/recording_log.h"

namespace korvel {
namespace {

// A refused connect is told once, in the system's words, while opening.
TEST(TcpLinkTest, ARefusedConnectIsToldOnceWithItsReason) {
  EnsureQtApplication<QCoreApplication>();
  // A port that was just free: nothing listens on it any more.
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  const std::string port = "tcp://127.0.0.1:" + std::to_string(server.serverPort());
  server.close();

  QtClock clock;
  LinkLog log(clock);
  RecordingLogSink sink;
  log.SetSink(&sink);
  TcpLink link(clock);
  link.SetLog(&log);
  std::optional<Result<>> opened;
  link.Open(port, [&](const Result<>& answer) { opened = answer; });
  ASSERT_TRUE(clock.RunUntil([&] { return opened.has_value(); }, Milliseconds(3000)));
  ASSERT_FALSE(*opened);
  EXPECT_EQ(opened->failure().reason, "Connection refused");
  EXPECT_EQ(sink.Bodies(), std::vector<std::string>{"port " + port + ": Connection refused"});
}

}  // namespace
}  // namespace korvel
