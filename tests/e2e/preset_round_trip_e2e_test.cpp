// End to end through the program's windows (offscreen) and its link over a
// real pseudo-terminal to korvel-sim at the true pace: the 20 presets saved
// to a group file, changed on the simulator, loaded back and saved again
// give the same file byte for byte.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/program.h"
#include "support/scripted_dialogs.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

template <class Widget>
Widget& Find(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
  if (widget == nullptr) ADD_FAILURE() << "no control " << name;
  return *widget;
}

std::string Slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class PresetRoundTripEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_);
    sim_.setProgram(KORVEL_SIM_PATH);
    sim_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim_.start();
    ASSERT_TRUE(sim_.waitForStarted(5000));
    ASSERT_TRUE(sim_.waitForReadyRead(5000));
    qputenv(SerialLink::kPortsVariable, sim_.readLine().trimmed());
  }

  void TearDown() override {
    qunsetenv(SerialLink::kPortsVariable);
    sim_.write("quit\n");
    if (!sim_.waitForFinished(3000)) sim_.kill();
    fs::remove_all(dir_);
  }

  bool PumpUntil(Clock& clock, const std::function<bool()>& condition, Milliseconds limit) {
    for (Milliseconds waited{0}; waited < limit; waited += 10ms) {
      if (condition()) return true;
      clock.WaitPumping(10ms);
    }
    return condition();
  }

  fs::path dir_ = fs::temp_directory_path() / ("round-trip-" + std::to_string(getpid()));
  QProcess sim_;
};

TEST_F(PresetRoundTripEndToEnd, GroupFileSavedLoadedAndSavedAgainIsTheSame) {
  // The program as korvel-controller makes it, with scripted dialogs.
  ScriptedDialogs dialogs;
  dialogs.answerYes = true;
  Program program(dialogs);
  program.Start();
  ProgramWindows& windows = program.windows();
  const DspSettings& settings = program.settings();
  Clock& clock = program.link().clock();
  QWidget& main = windows.main();
  const auto click = [&](const char* button) {
    QTest::mouseClick(&Find<QPushButton>(main, button), Qt::LeftButton);
  };
  auto& presetList = Find<QComboBox>(main, "RzComboBox85");
  auto& progressBox = Find<QGroupBox>(main, "RzGroupBox6");
  const auto saveGroup = [&](const fs::path& path) {
    dialogs.fileName = path.string();
    click("RzButton107");
    return PumpUntil(
        clock, [&] { return fs::exists(path); }, 17s);
  };
  // Recalls slot 5 and tells whether In 1 is muted in it.
  const auto slot5Muted = [&] {
    presetList.setCurrentIndex(4);
    click("RzButton104");
    EXPECT_TRUE(PumpUntil(
        clock, [&] { return !progressBox.isVisible(); }, 3s));
    return settings.mute[0] == 1;
  };

  click("RzButton1");
  ASSERT_TRUE(PumpUntil(
      clock, [&] { return presetList.count() == 20; }, 5s));
  clock.WaitPumping(1s);
  ASSERT_TRUE(saveGroup(dir_ / "first"));
  const bool muted = slot5Muted();

  // Slot 5 takes the current settings with In 1's mute switched over.
  click("RzButton20");
  clock.WaitPumping(1s);
  Find<QComboBox>(main, "RzComboBox84").setCurrentIndex(4);
  Find<QLineEdit>(main, "edt1").setText("Changed");
  click("RzButton103");
  clock.WaitPumping(1s);
  ASSERT_NE(slot5Muted(), muted) << "slot 5 changed on the simulator";

  dialogs.fileName = (dir_ / "first").string();
  click("RzButton108");
  ASSERT_TRUE(PumpUntil(
      clock, [&] { return progressBox.isVisible(); }, 1s));
  ASSERT_TRUE(PumpUntil(
      clock, [&] { return !progressBox.isVisible(); }, 25s));
  // The names asked again (an image carries none) come 0.4 s later.
  clock.WaitPumping(1s);
  EXPECT_EQ(presetList.itemText(4), "Pre5:Changed");
  EXPECT_EQ(slot5Muted(), muted) << "slot 5 as the file has it";

  ASSERT_TRUE(saveGroup(dir_ / "second"));
  const std::string first = Slurp(dir_ / "first");
  EXPECT_EQ(first.size(), 20u * 1130);
  EXPECT_EQ(Slurp(dir_ / "second"), first);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Successfully save."});
}

}  // namespace
}  // namespace korvel
