// korvel-sim: the simulated processor on a pseudo-terminal.

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/part_sound_card.h"
#include "model/printable_text.h"
#include "model/program_version.h"
#include "model/result.h"
#include "sim/console_commands.h"
#include "sim/factory_presets.h"
#include "sim/processor_engine.h"
#include "sim/pseudo_terminal.h"
#include "sim/room.h"
#include "sim/sound_stream.h"
#include "sim/state_store.h"

namespace {

using korvel::sim::ProcessorEngine;
using std::chrono::microseconds;

constexpr std::string_view kHelp =
    "Usage: korvel-sim [OPTION]...\n"
    "Serve a simulated Korvel processor on a pseudo-terminal: its path is the first\n"
    "line of standard output, frames are logged on standard error, and commands\n"
    "typed on standard input make it misbehave (type help).\n"
    "\n"
    "      --fast          answer at once instead of at 9600 baud\n"
    "      --state FILE    keep settings, presets and names in FILE across runs\n"
    "      --audio         make sound: what the capture device hears is the processor's\n"
    "                      input (a mono source feeds In 1 and In 2, a stereo one each),\n"
    "                      run through the settings it holds; the outputs play into the\n"
    "                      room and its sum goes to the playback device, at 48 kHz\n"
    "      --room FILE     the room (JSON): per output a delay and the driver's filters;\n"
    "                      without it every output is heard as it is\n"
    "      --capture DEV   the capture device, by id or name (default: the system's)\n"
    "      --playback DEV  the playback device, by id or name (default: the system's)\n"
    "      --loopback      the room on the first playback channel alone; the second\n"
    "                      carries what the capture heard, as a loopback cable would\n"
    "      --help          display this help and exit\n"
    "      --version       output version information and exit\n"
    "\n"
    "Exit status:\n"
    "  0  stopped by quit or a signal\n"
    "  1  failure (no pseudo-terminal, an unusable state file or room, no sound,\n"
    "     changes not saved)\n"
    "  2  wrong usage\n";

constexpr int kIdlePollMilliseconds = 20;  // while no host has the port open
constexpr std::size_t kMaxCommandLine = 1024;

volatile std::sig_atomic_t stopRequested = 0;

struct Arguments {
  bool fast = false;
  std::optional<std::string> statePath;
  bool audio = false;
  std::optional<std::string> roomPath;
  korvel::sim::SoundDevices devices;
};

// An option's value: the next word, not empty (an empty value is as missing as none).
korvel::Result<std::string> Value(int argc, char** argv, int& i) {
  if (i + 1 < argc && *argv[i + 1] != '\0') return std::string(argv[++i]);
  return korvel::Failure{0, "'" + std::string(argv[i]) + "' needs a value"};
}

// The options, or the reason they are wrong.
korvel::Result<Arguments> Parse(int argc, char** argv) {
  Arguments arguments;
  bool soundOptions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    std::string* value = word == "--state"      ? &arguments.statePath.emplace()
                         : word == "--room"     ? &arguments.roomPath.emplace()
                         : word == "--capture"  ? &arguments.devices.capture
                         : word == "--playback" ? &arguments.devices.playback
                                                : nullptr;
    if (value) {
      auto given = Value(argc, argv, i);
      if (!given) return given.failure();
      *value = *given;
      soundOptions = soundOptions || word != "--state";
    } else if (word == "--fast") {
      arguments.fast = true;
    } else if (word == "--audio") {
      arguments.audio = true;
    } else if (word == "--loopback") {
      arguments.devices.loopback = soundOptions = true;
    } else {
      return korvel::Failure{0, (word.starts_with('-') ? "unknown option '" : "unexpected '") +
                                    korvel::PrintableText(word) + "'"};
    }
  }
  if (soundOptions && !arguments.audio) {
    return korvel::Failure{
        0, "'--room', '--capture', '--playback' and '--loopback' go with '--audio'"};
  }
  return arguments;
}

// --help and --version, anywhere on the line, as GNU programs take them.
std::optional<int> Inform(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  const auto given = [&](std::string_view option) {
    return std::find(words.begin(), words.end(), option) != words.end();
  };
  std::string text;
  if (given("--help")) {
    text = kHelp;
  } else if (given("--version")) {
    text = korvel::VersionText("korvel-sim");
  } else {
    return std::nullopt;
  }
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "korvel-sim: cannot write standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

const auto kStart = std::chrono::steady_clock::now();

microseconds Now() {
  return std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - kStart);
}

// Every line escaped: names from the host and typed text never reach the
// terminal as control bytes.
void Say(std::string_view text) {
  while (text.ends_with('\n')) text.remove_suffix(1);
  std::string lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (start) lines += '\n';
    lines += korvel::PrintableText(text.substr(start, end - start));
    start = end + 1;
  }
  std::fprintf(stderr, "korvel-sim: %s\n", lines.c_str());
}

void LogLine(const std::string& line) {
  std::fprintf(stderr, "%10.3f %s\n", static_cast<double>(Now().count()) / 1e6,
               korvel::PrintableText(line).c_str());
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
         std::optional<std::string> statePath, korvel::sim::SoundStream* sound)
      : engine_(engine), terminal_(terminal), statePath_(std::move(statePath)), sound_(sound) {
    savedChanges_ = engine_.changeCount();
  }

  // Serves until quit or a stop signal; false when changes could not be saved.
  bool Run() {
    hostPresent_ = terminal_.HostPresent();
    while (!stopRequested && !quit_) {
      if (!hostPresent_ && terminal_.HostPresent()) {
        hostPresent_ = true;
        Say("host opened the port");
      }
      // A descriptor not watched is left out (-1): poll reports hang-ups even
      // when asked for nothing, and the master hangs up while no host is there.
      pollfd fds[3] = {{input_.open() ? STDIN_FILENO : -1, POLLIN, 0},
                       {hostPresent_ ? terminal_.masterFd() : -1, POLLIN, 0},
                       {terminal_.closeWatchFd(), POLLIN, 0}};
      const int ready = ::poll(fds, 3, Timeout());
      if (ready < 0 && errno != EINTR) {
        Say(std::string("poll failed: ") + std::strerror(errno));
        break;
      }
      if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP))) {
        input_.Read([this](const std::string& line) { Command(line); });
      }
      const bool closed = (fds[2].revents & POLLIN) && terminal_.TakeHostClosed();
      if (hostPresent_ && (fds[1].revents & POLLIN)) ReadHost();
      // What the host sent before closing is read first; its answers die with the session.
      if (hostPresent_ && (closed || (fds[1].revents & (POLLHUP | POLLERR)))) HostGone();
      WriteDue();
      SaveIfChanged();
      if (sound_) sound_->Follow(engine_.settings());
    }
    return SaveAtEnd();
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
    terminal_.TakeHostClosed();  // this close, also when the hang-up showed it first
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

  // A failed save is tried again at the next change, not on every turn.
  void SaveIfChanged() {
    const std::uint64_t changes = engine_.changeCount();
    if (statePath_ && changes != savedChanges_ && changes != failedChanges_) Save();
  }

  bool Save() {
    if (const auto saved = korvel::sim::SaveState(*statePath_, engine_); !saved) {
      failedChanges_ = engine_.changeCount();
      Say("cannot save the state: " + saved.failure().reason +
          "; trying again at the next change and at quit");
      return false;
    }
    if (failedChanges_) Say("state saved to " + *statePath_);
    savedChanges_ = engine_.changeCount();
    failedChanges_ = 0;
    return true;
  }

  bool SaveAtEnd() {
    if (!statePath_ || engine_.changeCount() == savedChanges_ || Save()) return true;
    Say("changes not saved to " + *statePath_);
    return false;
  }

  ProcessorEngine& engine_;
  korvel::sim::PseudoTerminal& terminal_;
  std::optional<std::string> statePath_;
  korvel::sim::SoundStream* sound_;
  CommandInput input_;
  bool hostPresent_ = false;
  bool quit_ = false;
  std::uint64_t savedChanges_ = 0;
  std::uint64_t failedChanges_ = 0;  // the change count of the last failed save, 0 for none
};

void OnStopSignal(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  // Past a file size limit (ulimit -f) a write then fails with EFBIG and is
  // reported, instead of the signal ending the simulator.
  std::signal(SIGXFSZ, SIG_IGN);
  if (const auto informed = Inform(argc, argv)) return *informed;
  auto arguments = Parse(argc, argv);
  if (!arguments) {
    std::fprintf(stderr, "korvel-sim: %s\nTry 'korvel-sim --help' for more information.\n",
                 arguments.failure().reason.c_str());
    return 2;
  }
  ProcessorEngine engine({.fast = arguments->fast, .log = LogLine});
  if (arguments->statePath) {
    // Resolved once, so every save replaces the link's target, not the link.
    const auto path = korvel::sim::ResolveStatePath(*arguments->statePath);
    if (!path) {
      Say(path.failure().reason);
      return 1;
    }
    const auto loaded = korvel::sim::LoadState(*path, engine);
    Say(loaded ? *loaded : loaded.failure().reason);
    if (!loaded) return 1;
    arguments->statePath = *path;
  } else {
    korvel::sim::InstallFactoryPresets(engine);
  }

  // The sound starts before the port is named, so a caller that waits for
  // the port finds the sound running, or the reason it is not.
  std::unique_ptr<korvel::SoundCard> card;
  std::unique_ptr<korvel::sim::SoundStream> sound;
  if (arguments->audio) {
    auto room = arguments->roomPath
                    ? korvel::sim::LoadRoom(*arguments->roomPath)
                    : korvel::Result<korvel::sim::Room>(korvel::sim::StraightRoom());
    if (!room) {
      Say("cannot use the room " + room.failure().reason);
      return 1;
    }
    for (const std::string& note : room->notes) Say("room: " + note);
    // The room's filters run on the stream's thread, raised as the
    // program's are: a late block would shift every arrival after it.
    card = std::make_unique<korvel::PartSoundCard>();
    sound = std::make_unique<korvel::sim::SoundStream>(*card, std::move(*room));
    const auto started =
        sound->Start(arguments->devices, engine.settings(), [](std::string reason) {
          Say("the sound stopped; the port goes on without it: " + reason);
        });
    if (!started) {
      Say("no sound: " + started.failure().reason);
      return 1;
    }
    Say("sound " + *started);
  }

  auto opened = korvel::sim::PseudoTerminal::Open();
  if (!opened) {
    Say("no pseudo-terminal: " + opened.failure().reason);
    return 1;
  }
  std::unique_ptr<korvel::sim::PseudoTerminal> terminal = std::move(*opened);
  // Without its path printed nobody can use the port.
  if (std::printf("%s\n", terminal->slavePath().c_str()) < 0 || std::fflush(stdout) != 0) {
    Say(std::string("cannot write the port's path to standard output: ") + std::strerror(errno));
    return 1;
  }

  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  return Server(engine, *terminal, arguments->statePath, sound.get()).Run() ? 0 : 1;
}
