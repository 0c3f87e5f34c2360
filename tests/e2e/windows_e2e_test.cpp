// End to end with the program's real windows (offscreen): korvel-sim serves
// the processor on a pseudo-terminal, found through KORVEL_SERIAL_PORTS.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "clock/qt_clock.h"
#include "controller/link_controller.h"
#include "serial/serial_link.h"
#include "ui/program_windows.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

class WindowsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stateDir_.isValid());
    sim_.setProgram(KORVEL_SIM_PATH);
    sim_.setArguments({"--state", stateDir_.filePath("state")});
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
  }

  bool PumpUntil(const std::function<bool()>& condition, Milliseconds limit) {
    for (Milliseconds waited{0}; waited < limit; waited += 10ms) {
      if (condition()) return true;
      clock_.WaitPumping(10ms);
    }
    return condition();
  }

  template <class Widget>
  Widget& Find(ProgramWindows& windows, const char* name) {
    auto* widget = windows.main().findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  // Clicks connect and waits for the status reply after the names.
  bool Connect(ProgramWindows& windows, LinkController& link) {
    QTest::mouseClick(&Find<QPushButton>(windows, "RzButton1"), Qt::LeftButton);
    const bool connected =
        PumpUntil([&] { return Find<QComboBox>(windows, "RzComboBox85").count() == 20; }, 5s);
    clock_.WaitPumping(400ms);  // the status request and its reply
    return connected && link.linkReady();
  }

  QtClock clock_;
  QTemporaryDir stateDir_;
  QProcess sim_;
};

TEST_F(WindowsEndToEnd, ShowsTheSimulatorAndAnEditReachesIt) {
  {
    DspSettings settings;
    ScriptedDialogs dialogs;
    ProgramWindows windows(settings, dialogs, clock_);
    SerialLink serial(clock_);
    LinkController link(settings, clock_, serial, windows.ui());
    windows.AttachLink(link);
    windows.main().show();
    ASSERT_TRUE(Connect(windows, link));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(Find<QComboBox>(windows, "RzComboBox85").itemText(0), "Pre1:Flat");

    // Out 1's gain slider to its top, by keyboard, on the editor's "Gain" page.
    QTest::mouseClick(&Find<QPushButton>(windows, "RzButton28"), Qt::LeftButton);
    auto* slider = windows.editor().findChild<QSlider*>("RzTrackBar5");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(windows.editor().isVisible());
    ASSERT_TRUE(slider->isVisible());
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(settings.gainIndex[2], 240);
    clock_.WaitPumping(800ms);  // picked, sent, the poll resumed
    QTest::mouseClick(&Find<QPushButton>(windows, "RzButton1"), Qt::LeftButton);
    EXPECT_FALSE(link.linkReady());
  }

  // A program started afresh shows what the simulator now holds.
  DspSettings settings;
  ScriptedDialogs dialogs;
  ProgramWindows windows(settings, dialogs, clock_);
  SerialLink serial(clock_);
  LinkController link(settings, clock_, serial, windows.ui());
  windows.AttachLink(link);
  windows.main().show();
  EXPECT_EQ(windows.editor().findChild<QLabel*>("AALabel15")->text(), "0.0 dB");
  ASSERT_TRUE(Connect(windows, link));
  EXPECT_EQ(settings.gainIndex[2], 240);
  EXPECT_EQ(windows.editor().findChild<QSlider*>("RzTrackBar5")->value(), 240);
  EXPECT_EQ(windows.editor().findChild<QLabel*>("AALabel15")->text(), "12.0 dB");
  QTest::mouseClick(&Find<QPushButton>(windows, "RzButton1"), Qt::LeftButton);
}

}  // namespace
}  // namespace korvel
