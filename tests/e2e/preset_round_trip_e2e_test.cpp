// End to end through the program's windows (offscreen) and its link over a
// real pseudo-terminal to korvel-sim at the true pace: the 20 presets saved
// to a group file, changed on the simulator, loaded back and saved again
// give the same file byte for byte.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/program.h"
#include "e2e/simulator_fixture.h"
#include "ui/scripted_dialogs.h"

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

class PresetRoundTripEndToEnd : public SimulatorEndToEnd {
 protected:
  void SetUp() override {
    SimulatorEndToEnd::SetUp();
    ASSERT_TRUE(dir_.isValid());
  }
  fs::path Path(const char* name) const { return dir_.filePath(name).toStdString(); }

  QTemporaryDir dir_;
};

TEST_F(PresetRoundTripEndToEnd, GroupFileSavedLoadedAndSavedAgainIsTheSame) {
  // The program as korvel-controller makes it, with scripted dialogs.
  ScriptedDialogs dialogs;
  dialogs.answerYes = true;
  Program program(dialogs);
  program.Start();
  ProgramWindows& windows = program.windows();
  const DspSettings& settings = program.settings();
  QWidget& main = windows.main();
  const auto click = [&](const char* button) {
    QTest::mouseClick(&Find<QPushButton>(main, button), Qt::LeftButton);
  };
  auto& presetList = Find<QComboBox>(main, "RzComboBox85");
  auto& progressBox = Find<QGroupBox>(main, "RzGroupBox6");
  const auto saveGroup = [&](const fs::path& path) {
    dialogs.fileName = path.string();
    click("RzButton107");
    return PumpUntil([&] { return fs::exists(path); }, 17s);
  };
  // Recalls slot 5 and tells whether In 1 is muted in it.
  const auto slot5Muted = [&] {
    presetList.setCurrentIndex(4);
    click("RzButton104");
    EXPECT_TRUE(PumpUntil([&] { return progressBox.isVisible(); }, 1s));
    EXPECT_TRUE(PumpUntil([&] { return !progressBox.isVisible(); }, 3s));
    return settings.mute[0] == 1;
  };

  click("RzButton1");
  ASSERT_TRUE(PumpUntil([&] { return presetList.count() == 20; }, 5s));
  clock_.RunFor(1s);
  ASSERT_TRUE(saveGroup(Path("first")));
  const bool muted = slot5Muted();

  // Slot 5 takes the current settings with In 1's mute switched over.
  click("RzButton20");
  clock_.RunFor(1s);
  Find<QComboBox>(main, "RzComboBox84").setCurrentIndex(4);
  Find<QLineEdit>(main, "edt1").setText("Changed");
  click("RzButton103");
  clock_.RunFor(1s);
  ASSERT_NE(slot5Muted(), muted) << "slot 5 changed on the simulator";

  dialogs.fileName = Path("first").string();
  click("RzButton108");
  ASSERT_TRUE(PumpUntil([&] { return progressBox.isVisible(); }, 1s));
  ASSERT_TRUE(PumpUntil([&] { return !progressBox.isVisible(); }, 25s));
  // The names asked again (an image carries none) come 0.4 s later.
  clock_.RunFor(1s);
  EXPECT_EQ(presetList.itemText(4), "Pre5:Changed");
  EXPECT_EQ(slot5Muted(), muted) << "slot 5 as the file has it";

  ASSERT_TRUE(saveGroup(Path("second")));
  const std::string first = Slurp(Path("first"));
  EXPECT_EQ(first.size(), 20u * 1130);
  EXPECT_EQ(Slurp(Path("second")), first);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Successfully save."});
}

}  // namespace
}  // namespace korvel
