// korvel-sim --audio in a room, measured through a private sound server
// with the program's own sound card, take and measuring maths.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/rtaudio_sound_card.h"
#include "audio/take.h"
#include "measuring/impulse_response.h"
#include "measuring/sweep.h"
#include "protocol/message_catalogue.h"
#include "sim/room_known_answers.h"
#include "support/private_pulse.h"

// POSIX leaves it to the program to declare this. It goes to posix_spawn below, so the simulator
// runs in the test's own environment.
extern char** environ;

namespace korvel::sim {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// korvel-sim --audio --fast in the room, listening on korvel_play_in and
// playing on korvel_room with a loopback on the second channel; its log in
// the folder.
class SoundingSimulator {
 public:
  // Spawns the simulator with its standard output on a pipe, then blocks until it has written one
  // line or closed the pipe. That line is kept as the port's path. A simulator that ends without
  // writing leaves port_ empty, which Serving() reports, and what it wrote to standard error is in
  // the log.
  SoundingSimulator(const fs::path& room, const fs::path& folder) : log_(folder / "sim.log") {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> arguments = {KORVEL_SIM_PATH,
                                          "--fast",
                                          "--audio",
                                          "--room",
                                          room.string(),
                                          "--capture",
                                          PrivatePulse::kPlayIn,
                                          "--playback",
                                          PrivatePulse::kRoom,
                                          "--loopback"};
    // These pointers reach into the strings of `arguments`, so that vector must stay unchanged
    // until the spawn returns. The list has to end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, KORVEL_SIM_PATH, &actions, nullptr, argv.data(), environ), 0);
    // After the spawn this process must also close its own copy of the pipe's write end. While
    // that is open, the read loop below would see no end of file from a simulator that died before
    // naming its port, and would hang.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The port is named once the sound runs.
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') port_ += c;
    ::close(out[0]);
  }

  // The check on pid_ matters: kill() with -1 would signal every process the user may signal.
  // Waiting for the exit reaps the child, and ensures it no longer writes to its log when the
  // caller goes on.
  ~SoundingSimulator() {
    if (fd_ >= 0) ::close(fd_);
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  bool Serving() const { return !port_.empty(); }

  // Whether the port still answers a poll.
  bool Answers() {
    Open();
    const Bytes poll = PollRequest();
    // A short write, 3000 ms of silence or an end of file all count as no answer. What the reply
    // says is not looked at.
    if (::write(fd_, poll.data(), poll.size()) != static_cast<ssize_t>(poll.size())) return false;
    pollfd ready{fd_, POLLIN, 0};
    std::uint8_t reply[64];
    return ::poll(&ready, 1, 3000) == 1 && ::read(fd_, reply, sizeof reply) > 0;
  }
  // Reads the file anew at each call, so a caller can poll it while the simulator is still
  // writing.
  std::string Log() const {
    std::ifstream file(log_);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // Writes the channel settings of every output, as the program would.
  void Send(const DspSettings& settings) {
    Open();
    for (int o = 0; o < kOutputCount; ++o) {
      const Bytes frame = ParameterWriteFrame(settings, ChannelSettingsSlot(OutputToChannel(o)));
      ASSERT_EQ(::write(fd_, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    }
    // Taken from the port within its poll, and by the sound at its next block.
    std::this_thread::sleep_for(200ms);
  }

 private:
  // Opens the port on first use and keeps it for later calls. It returns nothing because the
  // ASSERT macros need a void function.
  void Open() {
    if (fd_ >= 0) return;
    fd_ = ::open(port_.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd_, 0) << port_;
    termios t{};
    // Raw mode keeps the terminal layer from echoing, gathering lines or translating bytes, which
    // would spoil binary frames.
    ASSERT_EQ(::tcgetattr(fd_, &t), 0);
    ::cfmakeraw(&t);
    ASSERT_EQ(::tcsetattr(fd_, TCSANOW, &t), 0);
  }

  fs::path log_;
  pid_t pid_ = -1;
  std::string port_;
  int fd_ = -1;
};

// One output's sweep: its impulse response, and its arrival after the
// loopback's, which no stream's offset moves.
struct Swept {
  ImpulseResponse impulse;
  // In ms. Both arrivals come from one recording, so an offset of the stream is in both and
  // cancels: 43.2 for the room less 40 for the loopback leaves 3.2. A latency that is the same for
  // all outputs may remain, since the outputs are only compared with one another.
  double arrivalMs;
};

class RoomOnASoundServer : public PrivatePulseTest {
 protected:
  fs::path Folder() {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("korvel-room-rig-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
  }

  // Each output swept alone, the others muted on the simulator.
  std::vector<Swept> MeasureEach(const std::string& roomText, const std::vector<int>& outputs) {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("korvel-room-rig-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The unnamed stream is closed at the end of this statement, so the room is wholly on disk
    // before the simulator starts and reads it.
    std::ofstream(folder / "room.json") << roomText;
    SoundingSimulator simulator(folder / "room.json", folder);
    EXPECT_TRUE(simulator.Serving()) << simulator.Log();
    std::vector<Swept> swept;
    // EXPECT does not stop the function, so it returns here with nothing measured, and the
    // caller's check of the size fails.
    if (!simulator.Serving()) return swept;
    RtAudioSoundCard card;
    StreamSettings devices;
    devices.playbackId = PrivatePulse::kPlay;
    devices.captureId = PrivatePulse::kMic;
    // The first channel records the room, the second the loopback.
    devices.captureChannels = 2;
    const SweepPlan plan = KnownAnswerSweep();
    for (int o : outputs) {
      // The mutes go out before the sweep, which would otherwise record several outputs at once.
      simulator.Send(Alone(o));
      Take take(card, devices, MakeSweep(plan), SweepTailFrames(plan));
      const auto started = take.Start();
      EXPECT_TRUE(started) << started.failure().reason;
      if (!started) break;
      const auto end = std::chrono::steady_clock::now() + 20s;
      while (take.Poll() == Take::State::Running && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(20ms);
      }
      // A take that outlasted the 20 seconds is still Running and fails here. Breaking off leaves
      // `swept` shorter than `outputs`, and the test's size check then stops before results are
      // compared.
      EXPECT_EQ(take.Poll(), Take::State::Done) << take.failure().reason << simulator.Log();
      if (take.Poll() != Take::State::Done) break;
      const auto recording = take.Recording();
      const auto impulse = Deconvolve(plan, {recording[0]});
      const auto loopback = Deconvolve(plan, {recording[1]});
      EXPECT_TRUE(impulse && loopback);
      if (!impulse || !loopback) break;
      swept.push_back({*impulse, ArrivalMs(*impulse) - ArrivalMs(*loopback)});
    }
    fs::remove_all(folder);
    return swept;
  }
};

TEST_F(RoomOnASoundServer, EachOutputAloneShowsTheRoomsAnswers) {
  const auto room = ParseRoom(kDelaysRoom);
  ASSERT_TRUE(room) << room.failure().reason;
  const std::vector<int> outputs = {0, 1, 2};
  // The simulator gets the same text that was parsed above, so the measured room and the expected
  // one agree.
  const auto swept = MeasureEach(kDelaysRoom, outputs);
  ASSERT_EQ(swept.size(), outputs.size());
  std::vector<ImpulseResponse> impulses;
  std::vector<double> arrivals;
  for (const Swept& s : swept) {
    impulses.push_back(s.impulse);
    arrivals.push_back(s.arrivalMs);
  }
  ExpectTheRoomsResponses(*room, outputs, impulses);
  ExpectTheRoomsArrivals(*room, outputs, arrivals);
}

// A sound server that dies takes the sound, not the processor.
TEST_F(RoomOnASoundServer, TheSimulatorSaysWhenTheSoundGoesAndServesOn) {
  const fs::path folder = Folder();
  std::ofstream(folder / "room.json") << "{}";
  {
    // The inner block ends the simulator before the folder holding its log is removed.
    SoundingSimulator simulator(folder / "room.json", folder);
    ASSERT_TRUE(simulator.Serving()) << simulator.Log();
    pulse_->Kill();
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (simulator.Log().find("the sound stopped; ") == std::string::npos &&
           std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(20ms);
    }
    EXPECT_NE(simulator.Log().find("the sound stopped; "), std::string::npos) << simulator.Log();
    // The port is tried only after the loss of sound has been logged, so an answer shows that the
    // simulator outlived it.
    EXPECT_TRUE(simulator.Answers()) << simulator.Log();
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace korvel::sim
