#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace korvel {

// A private PulseAudio daemon for one test (tests/support/private-pulse.sh):
// two null sinks and their monitors as sources, in a folder of its own that
// is removed at the end. While it runs, this process's sound clients reach
// it; a child process reaches it with Environment().
class PrivatePulse {
 public:
  // The ids a SoundCard lists for its devices.
  static constexpr const char* kPlay = "korvel_play";       // the program plays here,
  static constexpr const char* kPlayIn = "korvel_play_in";  // the simulator listens here;
  static constexpr const char* kRoom = "korvel_room";       // the simulator plays here,
  static constexpr const char* kMic = "korvel_mic";         // the program records here.

  static bool Installed() { return std::system("command -v pulseaudio >/dev/null 2>&1") == 0; }

  PrivatePulse() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-pulse-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      failure_ = "no folder for the sound server";
      return;
    }
    dir_ = pattern;
    const std::string log = dir_ + "/daemon.log";
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      // A test that crashes leaves no daemon behind.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (freopen(log.c_str(), "w", stdout) && freopen(log.c_str(), "a", stderr)) {
        execl("/bin/bash", "bash", KORVEL_PRIVATE_PULSE, dir_.c_str(), static_cast<char*>(nullptr));
      }
      _exit(127);
    }
    setpgid(pid_, pid_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!std::filesystem::exists(dir_ + "/run/native")) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        failure_ = "the sound server did not start:\n" + Log();
        return;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        failure_ = "the sound server did not get ready:\n" + Log();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream file(dir_ + "/environment");
    for (std::string line; std::getline(file, line);) {
      if (auto equals = line.find('='); equals != std::string::npos) {
        environment_.push_back(line);
        const std::string name = line.substr(0, equals);
        const char* old = getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), line.substr(equals + 1).c_str(), 1);
      }
    }
  }

  ~PrivatePulse() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    Kill(SIGTERM);
    if (!dir_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(dir_, ignored);
    }
  }

  PrivatePulse(const PrivatePulse&) = delete;
  PrivatePulse& operator=(const PrivatePulse&) = delete;

  bool Ready() const { return failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // NAME=VALUE lines a child process adds to its environment to use it.
  const std::vector<std::string>& Environment() const { return environment_; }

  // The sink or source `name` goes away, as a sound card pulled out: the
  // server moves its streams elsewhere (and a remapped source whose sink
  // went goes too). False when it could not be done.
  bool Unplug(const std::string& name) {
    const std::string command =
        "pactl unload-module $(pactl list short modules | awk '/_name=" + name +
        " /{print $1}') >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

  // Sends the daemon a signal: SIGSTOP makes a server that hangs.
  void Signal(int signal) {
    if (pid_ > 0) ::kill(-pid_, signal);
  }

  // Ends the daemon (by `signal`; SIGKILL as a crash) and waits for it.
  void Kill(int signal = SIGKILL) {
    if (pid_ <= 0) return;
    ::kill(-pid_, signal);
    ::kill(-pid_, SIGCONT);  // a stopped daemon ends too
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (waitpid(pid_, nullptr, WNOHANG) != pid_) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
  }

 private:
  std::string Log() const {
    std::ifstream file(dir_ + "/daemon.log");
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::string dir_;
  pid_t pid_ = -1;
  std::string failure_;
  std::vector<std::string> environment_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A test with its own sound server; skipped only where PulseAudio is not
// installed (scripts/test installs it).
class PrivatePulseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivatePulse::Installed()) GTEST_SKIP() << "pulseaudio is not installed";
    pulse_.emplace();
    ASSERT_TRUE(pulse_->Ready()) << pulse_->failure();
  }
  void TearDown() override { pulse_.reset(); }

  std::optional<PrivatePulse> pulse_;
};

}  // namespace korvel
