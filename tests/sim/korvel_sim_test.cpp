// korvel-sim run as a program, over a real pseudo-terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/hex.h"
#include "model/program_version.h"
#include "protocol/message_catalogue.h"

// POSIX leaves it to the program to declare this variable; posix_spawn below hands it on, so the
// simulator gets the test's environment.
extern char** environ;

namespace korvel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A running korvel-sim: its console on a pipe, its log in a file.
class SimProcess {
 public:
  // Starts the program with one pipe as its standard input and another as its standard output. The
  // arguments are taken by value because argv needs writable strings that live until the spawn.
  // Failures are reported with EXPECT, since ASSERT returns from the function and cannot be used
  // in a constructor.
  explicit SimProcess(std::vector<std::string> arguments, const fs::path& log) {
    int in[2];
    int out[2];
    EXPECT_EQ(::pipe(in), 0);
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Truncating gives each start an empty log, so a test that starts several simulators in turn
    // reads the messages of the latest one.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child must not keep the test's ends. With the write end of its own standard input still
    // open, it would never see the end of that input after CloseConsole.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    arguments.insert(arguments.begin(), KORVEL_SIM_PATH);
    std::vector<char*> argv;
    // The pointers are collected after the program's path was inserted, because the insertion may
    // move the strings.
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, KORVEL_SIM_PATH, &actions, nullptr, argv.data(), environ), 0);
    // The test now gives up the child's ends. Were out[1] left open here, FirstLine would wait
    // forever on a program that ends without printing.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    console_ = in[1];
    output_ = out[0];
  }

  // Also runs when a failed ASSERT leaves a test early, so no simulator is left running or
  // unreaped.
  ~SimProcess() {
    if (pid_ > 0 && !exited_) Stop();
    if (console_ >= 0) ::close(console_);
    ::close(output_);
  }

  // The first line of standard output.
  std::string FirstLine() {
    // Reads byte by byte so that nothing after the newline is consumed. It blocks until a line or
    // the end of the output comes; a program that ends without printing gives an empty string.
    std::string line;
    char c;
    while (::read(output_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  void Type(const std::string& line) {
    const std::string text = line + "\n";
    EXPECT_EQ(::write(console_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // No more commands: standard input reaches its end.
  void CloseConsole() {
    ::close(console_);
    // Marks it closed, so the destructor does not close the same number again when it may already
    // belong to another file.
    console_ = -1;
  }

  // Blocks until the program ends, with no time limit. An end by signal gives -1, which keeps it
  // apart from the exit codes the tests expect. wait4 is used because it also reports the
  // resources this one child used, which CpuTime needs.
  int Wait() {
    int status = 0;
    ::wait4(pid_, &status, 0, &usage_);
    // Once reaped, the process number may be reused, so the destructor must not signal it.
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Stop() {
    ::kill(pid_, SIGTERM);
    Wait();
  }

  // Processor time it used, user and system, once it has ended.
  std::chrono::microseconds CpuTime() const {
    // Both parts of a timeval count: 1 s and 250000 us make 1250000 us.
    const auto time = [](const timeval& t) {
      return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return time(usage_.ru_utime) + time(usage_.ru_stime);
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int console_ = -1;
  int output_ = -1;
  rusage usage_{};
};

// The host's end: the slave opened as a serial port, raw.
class Port {
 public:
  // O_NOCTTY keeps the terminal from becoming the test's controlling terminal. Raw mode turns off
  // echo, line buffering and the translation of bytes; without it a read would wait for a newline
  // and binary bytes could be changed.
  explicit Port(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY)) {
    EXPECT_GE(fd_, 0) << path;
    termios t{};
    ::tcgetattr(fd_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd_, TCSANOW, &t);
  }
  ~Port() { ::close(fd_); }

  void Send(const Bytes& bytes) {
    EXPECT_EQ(::write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Reads until `count` bytes came or nothing more comes within the wait.
  std::string Receive(std::size_t count, std::chrono::milliseconds wait = 2s) {
    // The wait starts anew with each piece, so it limits the silence between pieces and not the
    // whole transfer. A read may bring more than `count` bytes; they are kept, so an exact
    // comparison also notices surplus bytes. The result is hex text, twice as long as the byte
    // count.
    Bytes got;
    while (got.size() < count) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) break;
      std::uint8_t buffer[1024];
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.insert(got.end(), buffer, buffer + n);
    }
    return HexText(got);
  }

 private:
  int fd_;
};

class KorvelSim : public ::testing::Test {
 protected:
  // The process number and the test name keep tests that run side by side out of each other's
  // folders.
  fs::path dir =
      fs::temp_directory_path() / ("korvel-sim-e2e-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // The log is complete only after the simulator has ended, so tests that look for a late message
  // call Wait first.
  std::string Log() const {
    std::stringstream text;
    text << std::ifstream(dir / "log").rdbuf();
    return text.str();
  }
};

TEST_F(KorvelSim, AnswersAtWirePaceOnItsPathAndKeepsServingAcrossReopens) {
  SimProcess sim({}, dir / "log");
  const std::string path = sim.FirstLine();
  ASSERT_TRUE(path.starts_with("/dev/")) << path;
  {
    Port port(path);
    const auto start = std::chrono::steady_clock::now();
    port.Send(PresetNamesRequest());
    // 10 header bytes, 20 names of 20 bytes, the checksum and AA make 412.
    const std::string names = port.Receive(412);
    const auto took = std::chrono::steady_clock::now() - start;
    // An ASSERT, because substr below throws when the text is shorter than its start position.
    ASSERT_EQ(names.size(), 824u);
    EXPECT_EQ(names.substr(0, 20), "A5A5A500520026000190");
    EXPECT_EQ(names.substr(20, 8), "466C6174") << "slot 1 is Flat";
    EXPECT_GE(took, 420ms) << "412 bytes at 9600 baud take 429 ms";
    port.Send(PollRequest());  // its answer is never read
  }
  std::this_thread::sleep_for(50ms);  // a host takes a moment to open the port again
  Port again(path);
  again.Send(*BytesFromHexText("A5A5A500A2002B00000089AA"));
  EXPECT_EQ(again.Receive(20), "A5A5A50052002B000008000000000000000071AA")
      << "no stale bytes from the closed session";
  sim.Type("quit");
  EXPECT_EQ(sim.Wait(), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("rx A5A5A500A2002600000084AA"), std::string::npos) << log;
  EXPECT_NE(log.find("tx A5A5A500520026000190"), std::string::npos) << log;
}

// However soon the next host opens the port, no reply meant for the one
// before reaches it.
TEST_F(KorvelSim, AHostThatReopensAtOnceGetsNoneOfTheOldReplies) {
  SimProcess sim({}, dir / "log");
  const std::string path = sim.FirstLine();
  for (int round = 0; round < 5; ++round) {
    std::optional<Port> port(std::in_place, path);
    // Three replies are 1236 bytes, about 1.3 s at 9600 baud, so after 50 ms nearly all of it is
    // still waiting to go out.
    for (int k = 0; k < 3; ++k) port->Send(PresetNamesRequest());
    std::this_thread::sleep_for(50ms);  // the first names are going out
    // emplace destroys the old Port before it builds the new one. Assigning a new Port would open
    // the path first and close the old end afterwards.
    port.emplace(path);                 // closes the old one, opens again at once
    std::this_thread::sleep_for(50ms);
    port->Send(PollRequest());
    EXPECT_EQ(port->Receive(20), "A5A5A50052002B000008000000000000000071AA") << round;
  }
}

TEST_F(KorvelSim, AFailedSaveIsTriedAgainAndQuitSaysWhatIsUnsaved) {
  fs::create_directory(dir / "folder");
  const std::string state = (dir / "folder" / "state").string();
  // The writable round comes first and leaves a saved state, from which the second round starts.
  for (const bool writableAgain : {true, false}) {
    SCOPED_TRACE(writableAgain ? "writable again before quit" : "still not writable");
    SimProcess sim({"--fast", "--state", state}, dir / "log");
    Port port(sim.FirstLine());
    fs::rename(dir / "folder", dir / "away");  // no folder to save into
    port.Send(StorePresetNameFrame(7, writableAgain ? "Again" : "Lost"));
    EXPECT_EQ(port.Receive(12), "A5A5A50051000000000051AA");
    // Gives the simulator time to try the save and fail while the folder is away. The name was
    // acknowledged all the same: the reply does not depend on the save.
    std::this_thread::sleep_for(100ms);
    fs::rename(dir / "away", dir / "folder");
    if (!writableAgain) fs::rename(dir / "folder", dir / "away");
    sim.Type("quit");
    EXPECT_EQ(sim.Wait(), writableAgain ? 0 : 1);
    const std::string log = Log();
    EXPECT_NE(log.find("cannot save the state"), std::string::npos) << log;
    if (writableAgain) {
      std::stringstream saved;
      saved << std::ifstream(state).rdbuf();
      // The state holds the name as hex text: 416761696E is "Again".
      EXPECT_NE(saved.str().find("416761696E"), std::string::npos);
    } else {
      EXPECT_NE(log.find("not saved"), std::string::npos) << log;
      fs::rename(dir / "away", dir / "folder");
    }
  }
}

TEST_F(KorvelSim, AStateThatIsNoRegularFileIsRefusedAtOnce) {
  // Opening a FIFO to read blocks until a writer comes, so a program that simply opened its state
  // would hang here.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  SimProcess sim({"--state", (dir / "fifo").string()}, dir / "log");
  EXPECT_EQ(sim.FirstLine(), "") << "no port is offered";
  EXPECT_EQ(sim.Wait(), 1);
  EXPECT_NE(Log().find("not a regular file"), std::string::npos) << Log();
}

// A file size limit (ulimit -f) smaller than the state fails its first save
// as a full disk would: said in words, nothing left half written.
TEST_F(KorvelSim, AFileSizeLimitFailsTheSaveInWords) {
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit limited = before;
  // Only the soft limit is lowered, which lets the test raise it again. It is put back right after
  // the start, so it binds the simulator and not the test.
  limited.rlim_cur = 1024;  // the simulator inherits it
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  SimProcess sim({"--state", (dir / "state").string()}, dir / "log");
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
  // Writing past the limit raises SIGXFSZ, which ends a process by default; Wait would then give
  // -1. Exit code 1 shows that the program met the failed write itself.
  EXPECT_EQ(sim.Wait(), 1) << "ended by the signal";
  EXPECT_NE(Log().find("File too large"), std::string::npos) << Log();
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "only the log";
}

TEST_F(KorvelSim, ItsMessagesCarryNoControlBytes) {
  SimProcess sim({"--fast"}, dir / "log");
  // Waits until the simulator is up; the path itself is not needed.
  sim.FirstLine();
  sim.Type("\x1b]0;owned\x07");
  sim.Type("quit");
  EXPECT_EQ(sim.Wait(), 0);
  const std::string log = Log();
  // The log must show the escape byte as the four characters \x1b, so that a terminal displaying
  // it does not act on it.
  EXPECT_NE(log.find("unknown command: \\x1b]0;owned\\x07"), std::string::npos) << log;
  EXPECT_EQ(log.find('\x1b'), std::string::npos);
}

TEST_F(KorvelSim, HelpVersionAndWrongUsageAsGnuProgramsGiveThem) {
  // An expected log is a beginning, compared with starts_with: the unknown option gives its two
  // full lines, and an empty string asks nothing of the log. Wrong usage prints nothing on
  // standard output and exits with 2.
  const struct {
    std::vector<std::string> arguments;
    std::string firstLine;
    int exitCode;
    std::string log;
  } cases[] = {
      {{"--help"}, "Usage: korvel-sim [OPTION]...", 0, ""},
      {{"--fast", "--version"},
       "korvel-sim (Korvel PC Controller) " + std::string(kProgramVersion),
       0,
       ""},
      {{"--fsat"},
       "",
       2,
       "korvel-sim: unknown option '--fsat'\nTry 'korvel-sim --help' for more information.\n"},
      {{"--state"}, "", 2, "korvel-sim: '--state' needs a value\n"},
      {{"--state", ""}, "", 2, "korvel-sim: '--state' needs a value\n"},
  };
  for (const auto& c : cases) {
    SimProcess sim(c.arguments, dir / "log");
    EXPECT_EQ(sim.FirstLine(), c.firstLine) << c.arguments[0];
    EXPECT_EQ(sim.Wait(), c.exitCode) << c.arguments[0];
    EXPECT_TRUE(Log().starts_with(c.log)) << Log();
  }
}

TEST_F(KorvelSim, ConsoleCommandsReachTheEngine) {
  SimProcess sim({"--fast"}, dir / "log");
  Port port(sim.FirstLine());
  sim.Type("silent");
  // The console and the port are separate inputs with no order between them, so the command needs
  // time to be taken before the request is sent.
  std::this_thread::sleep_for(100ms);
  port.Send(PollRequest());
  EXPECT_EQ(port.Receive(20, 300ms), "");
  sim.Type("resume");
  std::this_thread::sleep_for(100ms);
  port.Send(PollRequest());
  EXPECT_EQ(port.Receive(20).size(), 40u);
}

// Waiting for a host, or serving one with no console left, costs next to no
// processor time: 600 ms of it spun would use about 600 ms.
TEST_F(KorvelSim, IdlesWithoutSpinning) {
  for (const bool hostAndNoConsole : {false, true}) {
    SCOPED_TRACE(hostAndNoConsole ? "a host, no console" : "no host");
    SimProcess sim({}, dir / "log");
    const std::string path = sim.FirstLine();
    std::optional<Port> port;
    if (hostAndNoConsole) {
      port.emplace(path);
      // A pipe at its end stays readable, so a loop that went on polling it would return at once
      // again and again.
      sim.CloseConsole();
    }
    std::this_thread::sleep_for(600ms);
    // The console may be closed, so a signal ends the simulator and not "quit". Stop also waits,
    // which fills in the time that CpuTime reads.
    sim.Stop();
    EXPECT_LT(sim.CpuTime(), 100ms);
  }
}

TEST_F(KorvelSim, TheStateSurvivesARestartAndADamagedOneIsReplaced) {
  const std::string state = (dir / "state").string();
  {
    SimProcess sim({"--fast", "--state", state}, dir / "log");
    Port port(sim.FirstLine());
    port.Send(StorePresetNameFrame(6, "Stage"));
    EXPECT_EQ(port.Receive(12), "A5A5A50051000000000051AA");
    sim.Type("quit");
    EXPECT_EQ(sim.Wait(), 0);
  }
  {
    SimProcess sim({"--fast", "--state", state}, dir / "log");
    Port port(sim.FirstLine());
    port.Send(StatusRequestFrame());
    // The first data byte of a status reply is the active preset: storing into slot 6 made it
    // active, and that was saved too.
    EXPECT_EQ(port.Receive(20).substr(20, 2), "06");
    port.Send(PresetNamesRequest());
    // A name takes 20 bytes, 40 characters, so slot 6 starts 5 * 40 characters after the 20 of the
    // header.
    EXPECT_EQ(port.Receive(412).substr(20 + 5 * 40, 10), "5374616765");  // Stage
  }
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // the next simulator reads it.
  std::ofstream(state, std::ios::trunc) << "not a state\n";
  SimProcess sim({"--fast", "--state", state}, dir / "log");
  Port port(sim.FirstLine());
  port.Send(PresetNamesRequest());
  EXPECT_EQ(port.Receive(412).substr(20, 8), "466C6174") << "factory presets again";
  EXPECT_NE(Log().find("damaged"), std::string::npos);
  // The damaged state is kept under another name, so its content is not lost when the factory
  // presets take its place.
  EXPECT_TRUE(fs::exists(state + ".damaged"));
}

}  // namespace
}  // namespace korvel
