// A processor on the network: korvel-sim's pseudo-terminal served as raw
// TCP by Debian's ser2net on 127.0.0.1, reached as tcp://127.0.0.1:PORT by
// korvelctl and by the link in process; and the faults of such a link.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <fstream>

#include "clock/qt_clock.h"
#include "controller/link_controller.h"
#include "serial/port_switch.h"
#include "support/held_settings.h"
#include "support/korvel_sim_process.h"
#include "support/qt_application.h"
#include "support/recording_ui.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

// Puts every test behind a freshly started chain: the simulator prints its terminal's name,
// ser2net is configured with that name and a free port, and the test body runs once a connection
// succeeds. Three tests run korvelctl as a child process and judge its exit code, output and
// files. The last one builds the link in this process and pumps its clock. Teardown takes the
// chain down from the network end, ser2net before the simulator whose terminal it serves.
struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

// A TCP port nothing listens on now: one the system has just handed out.
quint16 FreePort() {
  // The server closes as it goes out of scope, which frees the number for ser2net to bind; 0 means
  // that listening failed.
  QTcpServer server;
  return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

class NetworkPort : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QCoreApplication>(); }

  void SetUp() override {
    // Given a folder list, findExecutable searches those folders instead of PATH, which often
    // lacks the sbin ones for ordinary users.
    ser2netPath_ = QStandardPaths::findExecutable("ser2net", {"/usr/sbin", "/usr/bin", "/sbin"});
    if (ser2netPath_.isEmpty()) {
      GTEST_SKIP() << "ser2net is not installed (Debian package ser2net, which scripts/test "
                      "installs): the network port is not tested";
    }
    ASSERT_TRUE(dir_.isValid());
    sim_.start(KORVEL_SIM_PATH, {"--fast", "--state", dir_.filePath("state")});
    ASSERT_TRUE(sim_.waitForStarted(5000));
    ASSERT_TRUE(sim_.waitForReadyRead(5000));
    const QString pty = QString::fromLatin1(sim_.readLine().trimmed());
    // waitForReadyRead watches only the current read channel. Console replies come on standard
    // error, so TellSimulator would time out without this switch.
    sim_.setReadChannel(QProcess::StandardError);
    StartSer2net(pty);
  }

  void TearDown() override {
    StopProcess(ser2net_, [this] { ser2net_.terminate(); });
    StopProcess(sim_, [this] { sim_.write("quit\n"); });
  }

  static void StopProcess(QProcess& process, const std::function<void()>& ask) {
    // Covers a process that never started, as when SetUp skips: TearDown runs even then.
    if (process.state() == QProcess::NotRunning) return;
    ask();
    // The second wait collects a killed process and returns at once after a willing exit, so
    // stopping takes about 6 s at worst.
    if (!process.waitForFinished(3000)) process.kill();
    process.waitForFinished(3000);
  }

  // ser2net in the foreground, serving the pty raw at 9600 8N1 on a free
  // port of 127.0.0.1, once it takes connections.
  void StartSer2net(const QString& pty) {
    port_ = FreePort();
    ASSERT_NE(port_, 0);
    const QString config = dir_.filePath("ser2net.yaml");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // ser2net reads it. With kickolduser a new connection displaces an old one, so a lingering
    // probe cannot keep the next client out.
    std::ofstream(config.toStdString())
        << "connection: &korvel\n"
        << "  accepter: tcp,127.0.0.1," << port_ << "\n"
        << "  enable: on\n"
        << "  options:\n"
        << "    kickolduser: true\n"
        << "  connector: serialdev," << pty.toStdString() << ",9600n81,local\n";
    ser2net_.setProcessChannelMode(QProcess::MergedChannels);
    // With -n the child stays the process QProcess started, so terminate() and kill() reach the
    // server itself.
    ser2net_.start(ser2netPath_, {"-n", "-u", "-P", dir_.filePath("ser2net.pid"), "-c", config});
    ASSERT_TRUE(ser2net_.waitForStarted(5000));
    // A refused probe returns quickly and a hanging one takes 100 ms; with the 50 ms pauses the
    // loop gives up after 5 to 15 s.
    for (int tries = 0; tries < 100; ++tries) {
      QTcpSocket probe;
      probe.connectToHost(QHostAddress::LocalHost, port_);
      if (probe.waitForConnected(100)) return;
      QThread::msleep(50);
    }
    FAIL() << "ser2net did not take connections: " << ser2net_.readAll().toStdString();
  }

  QString PortName() const { return QString("tcp://127.0.0.1:%1").arg(port_); }

  // A console command, once the simulator has taken it.
  void TellSimulator(const std::string& command, const std::string& reply) {
    sim_.write((command + "\n").c_str());
    QByteArray said;
    // A reply may arrive in pieces, so the text is gathered across reads before matching.
    while (!said.contains(QByteArray::fromStdString("korvel-sim: " + reply))) {
      ASSERT_TRUE(sim_.waitForReadyRead(3000)) << command;
      said += sim_.readAllStandardError();
    }
  }

  Outcome Korvelctl(const QStringList& args, const QByteArray& input = {}) {
    QProcess korvelctl;
    korvelctl.start(KORVELCTL_PATH, args);
    korvelctl.write(input);
    // Gives the child end of file, without which a command reading its script from standard input
    // would wait for more.
    korvelctl.closeWriteChannel();
    EXPECT_TRUE(korvelctl.waitForFinished(60000)) << args.join(' ').toStdString();
    return {korvelctl.exitCode(), korvelctl.readAllStandardOutput().toStdString(),
            korvelctl.readAllStandardError().toStdString()};
  }

  QString ser2netPath_;
  QTemporaryDir dir_;
  QProcess sim_;
  QProcess ser2net_;
  quint16 port_ = 0;
};

TEST_F(NetworkPort, KorvelctlConnectsEditsRecallsAndPullsTheGroupThroughSer2net) {
  const QString group = dir_.filePath("group.txt");
  const QByteArray script = QString(
                                "set out2 gain -3.5\n"
                                "recall 2\n"
                                "set in1 band 3 freq 1000\n"
                                "status\n"
                                "pull --group %1\n")
                                .arg(group)
                                .toUtf8();
  const Outcome run = Korvelctl({"apply", "--port", PortName(), "-"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(
      run.out.starts_with("1: Out 2: gain -3.5 dB\n"
                          "3: In 1 band 3: 1000.0 Hz, "))
      << run.out;
  EXPECT_NE(run.out.find("\n4: Active preset: 2\n"), std::string::npos) << run.out;
  // Opened at its end, the file reports its size as the position: 20 * 1130 = 22600 bytes.
  std::ifstream file(group.toStdString(), std::ios::binary | std::ios::ate);
  EXPECT_EQ(file.tellg(), 20 * 1130) << "the 20 presets";

  // Its port list takes the name whole, colons and all.
  QProcess listed;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Colons separate the entries, yet the network name holds two of its own, so splitting at each
  // colon would break it up.
  environment.insert("KORVEL_SERIAL_PORTS", "/dev/null-port:" + PortName());
  listed.setProcessEnvironment(environment);
  listed.start(KORVELCTL_PATH, {"status"});
  ASSERT_TRUE(listed.waitForFinished(10000));
  EXPECT_EQ(listed.exitCode(), 0) << listed.readAllStandardError().toStdString();
}

TEST_F(NetworkPort, APortNothingListensOnIsNoPortAtOnce) {
  const QString nowhere = QString("tcp://127.0.0.1:%1").arg(FreePort());
  QElapsedTimer timer;
  timer.start();
  const Outcome run = Korvelctl({"status", "--port", nowhere});
  // The bound tells a refusal reported at once from a connect left to time out.
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, "korvelctl: No port or in use.\ntried " + nowhere.toStdString() +
                         ": Connection refused\n");

  // A name without a port number is a usage error, exit code 2, unlike the 3 of a port that cannot
  // be reached.
  const Outcome malformed = Korvelctl({"status", "--port", "tcp://127.0.0.1"});
  EXPECT_EQ(malformed.exitCode, 2) << malformed.err;
}

TEST_F(NetworkPort, Ser2netKilledMidExchangeIsAPulledCable) {
  QProcess korvelctl;
  korvelctl.setReadChannel(QProcess::StandardError);
  korvelctl.start(KORVELCTL_PATH,
                  {"pull", "--group", dir_.filePath("group.txt"), "--port", PortName()});
  QByteArray err;
  // Waiting for the progress text makes the kill land inside the transfer, not before the
  // connection or after the last preset.
  while (!err.contains("pull --group: 10 %")) {
    ASSERT_TRUE(korvelctl.waitForReadyRead(10000)) << err.toStdString();
    err += korvelctl.readAllStandardError();
  }
  ser2net_.kill();
  ASSERT_TRUE(korvelctl.waitForFinished(10000));
  err += korvelctl.readAllStandardError();
  EXPECT_EQ(korvelctl.exitCode(), 3);
  EXPECT_TRUE(err.endsWith("\nkorvelctl: interrupt.\n")) << err.toStdString();
  EXPECT_FALSE(QFile::exists(dir_.filePath("group.txt"))) << "no half group file";
}

TEST_F(NetworkPort, ASilentProcessorBehindALiveServerEndsTheLink) {
  QtClock clock;
  DspSettings settings;
  HeldSettings heldSettings{settings};
  SerialLink serial(clock);
  TcpLink tcp(clock);
  // The switch is built on both links and the controller on the switch, so this order of
  // declaration destroys each user before what it uses.
  PortSwitch port(serial, tcp);
  RecordingUi ui(clock);
  // Set only while the controller is constructed; removing it then keeps it from later tests and
  // child processes.
  qputenv(SerialLink::kPortsVariable, PortName().toLatin1());
  LinkController link(heldSettings, clock, port, ui);
  qunsetenv(SerialLink::kPortsVariable);
  link.OnConnectButton();
  // The preset names make the first selection and the status reply the second.
  ASSERT_TRUE(PumpUntil(
      clock, [&] { return ui.selections.size() == 2; }, 5s))
      << "connected";
  EXPECT_TRUE(ui.messages.empty());

  // The terminal and the TCP connection both stay open, so only the missing replies can tell the
  // link that the processor is gone.
  TellSimulator("silent", "silent");
  EXPECT_TRUE(PumpUntil(
      clock, [&] { return !ui.messages.empty(); }, 4s));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"interrupt."});
  EXPECT_FALSE(link.linkReady());
  EXPECT_FALSE(port.isOpen());

  // The same messages as on a local port: no answer to a connect.
  ui.messages.clear();
  // The earlier message had to be cleared, or the wait below would end at once. ser2net still
  // accepts connections, so this attempt fails for want of an answer, not of a port.
  link.OnConnectButton();
  EXPECT_TRUE(PumpUntil(
      clock, [&] { return !ui.messages.empty(); }, 4s));
  EXPECT_EQ(ui.messages, std::vector<std::string>{"overtime,please try again."});
}

}  // namespace
}  // namespace korvel
