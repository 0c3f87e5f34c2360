// korvel-sim: the simulated processor on a pseudo-terminal.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "sim/console_commands.h"
#include "sim/factory_presets.h"
#include "sim/processor_engine.h"
#include "sim/pseudo_terminal.h"
#include "sim/state_store.h"

namespace {

using korvel::sim::ProcessorEngine;
using std::chrono::microseconds;

constexpr std::string_view kUsage =
    "usage: korvel-sim [--fast] [--state FILE]\n"
    "  Serves the simulated processor on a pseudo-terminal and prints its path\n"
    "  as the first line. Reads commands on standard input (type help).\n"
    "  --fast        answer at once instead of at 9600 baud\n"
    "  --state FILE  keep settings, presets and names in FILE across runs\n";

constexpr int kIdlePollMilliseconds = 20;  // while no host has the port open
constexpr std::size_t kMaxCommandLine = 1024;

volatile std::sig_atomic_t stopRequested = 0;

struct Arguments {
  bool fast = false;
  std::optional<std::string> statePath;
};

std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--fast") {
      arguments.fast = true;
    } else if (word == "--state" && i + 1 < argc) {
      arguments.statePath = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

const auto kStart = std::chrono::steady_clock::now();

microseconds Now() {
  return std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - kStart);
}

void Say(std::string_view text) {
  while (text.ends_with('\n')) text.remove_suffix(1);
  std::fprintf(stderr, "korvel-sim: %.*s\n", static_cast<int>(text.size()), text.data());
}

void LogLine(const std::string& line) {
  std::fprintf(stderr, "%10.3f %s\n", static_cast<double>(Now().count()) / 1e6, line.c_str());
}

// Bytes the host types or sends, as one-line commands.
class CommandInput {
 public:
  bool open() const { return open_; }

  template <class Run>
  void Read(Run run) {
    char chunk[256];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) return;
    if (n <= 0) {
      open_ = false;  // keep serving without a console
      return;
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (chunk[i] != '\n') {
        if (line_.size() < kMaxCommandLine) line_ += chunk[i];
        continue;
      }
      run(line_);
      line_.clear();
    }
  }

 private:
  bool open_ = true;
  std::string line_;
};

class Server {
 public:
  Server(ProcessorEngine& engine, korvel::sim::PseudoTerminal& terminal,
         std::optional<std::string> statePath)
      : engine_(engine), terminal_(terminal), statePath_(std::move(statePath)) {
    savedChanges_ = engine_.changeCount();
  }

  void Run() {
    hostPresent_ = terminal_.HostPresent();
    while (!stopRequested && !quit_) {
      if (!hostPresent_ && terminal_.HostPresent()) {
        hostPresent_ = true;
        Say("host opened the port");
      }
      // A descriptor not watched is left out (-1): poll reports hang-ups even
      // when asked for nothing, and the master hangs up while no host is there.
      pollfd fds[2] = {{input_.open() ? STDIN_FILENO : -1, POLLIN, 0},
                       {hostPresent_ ? terminal_.masterFd() : -1, POLLIN, 0}};
      const int ready = ::poll(fds, 2, Timeout());
      if (ready < 0 && errno != EINTR) {
        Say(std::string("poll failed: ") + std::strerror(errno));
        return;
      }
      if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP))) {
        input_.Read([this](const std::string& line) { Command(line); });
      }
      if (hostPresent_ && (fds[1].revents & POLLIN)) ReadHost();
      // What the host sent before closing is read first; its answers die with the session.
      if (hostPresent_ && (fds[1].revents & (POLLHUP | POLLERR))) HostGone();
      WriteDue();
      SaveIfChanged();
    }
  }

 private:
  int Timeout() const {
    if (!hostPresent_) return kIdlePollMilliseconds;
    const auto next = engine_.NextDue();
    if (!next) return -1;
    const auto wait = *next - Now();
    if (wait.count() <= 0) return 0;
    return static_cast<int>((wait.count() + 999) / 1000);
  }

  void ReadHost() {
    std::uint8_t buffer[4096];
    const ssize_t n = ::read(terminal_.masterFd(), buffer, sizeof buffer);
    if (n > 0) {
      engine_.Receive(std::span(buffer, static_cast<std::size_t>(n)), Now());
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      HostGone();
    }
  }

  void HostGone() {
    hostPresent_ = false;
    engine_.Disconnect();
    terminal_.DiscardUnread();
    Say("host closed the port; waiting for the next one");
  }

  void WriteDue() {
    const auto due = engine_.TakeDue(Now());
    if (due.empty() || !hostPresent_) return;
    const ssize_t n = ::write(terminal_.masterFd(), due.data(), due.size());
    if (n < static_cast<ssize_t>(due.size())) {
      Say("the host is not reading; " + std::to_string(due.size() - (n > 0 ? n : 0)) +
          " bytes lost");
    }
  }

  void Command(const std::string& line) {
    const auto result = korvel::sim::RunConsoleCommand(line, engine_, Now());
    if (!result.reply.empty()) Say(result.reply);
    quit_ = result.quit;
  }

  void SaveIfChanged() {
    if (!statePath_ || engine_.changeCount() == savedChanges_) return;
    savedChanges_ = engine_.changeCount();
    if (const auto saved = korvel::sim::SaveState(*statePath_, engine_); !saved)
      Say("cannot save the state: " + saved.failure().reason);
  }

  ProcessorEngine& engine_;
  korvel::sim::PseudoTerminal& terminal_;
  std::optional<std::string> statePath_;
  CommandInput input_;
  bool hostPresent_ = false;
  bool quit_ = false;
  std::uint64_t savedChanges_ = 0;
};

void OnStopSignal(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  const auto arguments = Parse(argc, argv);
  if (!arguments) {
    std::fputs(kUsage.data(), stderr);
    return 2;
  }
  ProcessorEngine engine({.fast = arguments->fast, .log = LogLine});
  if (arguments->statePath) {
    const auto loaded = korvel::sim::LoadState(*arguments->statePath, engine);
    Say(loaded ? *loaded : loaded.failure().reason);
    if (!loaded) return 1;
  } else {
    korvel::sim::InstallFactoryPresets(engine);
  }

  auto opened = korvel::sim::PseudoTerminal::Open();
  if (!opened) {
    Say("no pseudo-terminal: " + opened.failure().reason);
    return 1;
  }
  std::unique_ptr<korvel::sim::PseudoTerminal> terminal = std::move(*opened);
  std::printf("%s\n", terminal->slavePath().c_str());
  std::fflush(stdout);

  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  Server(engine, *terminal, arguments->statePath).Run();
  return 0;
}
