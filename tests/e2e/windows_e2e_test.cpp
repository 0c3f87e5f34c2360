// End to end with the program's real windows (offscreen): korvel-sim serves
// the processor on a pseudo-terminal, found through KORVEL_SERIAL_PORTS.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "controller/link_controller.h"
#include "e2e/simulator_fixture.h"
#include "ui/program_windows.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

// The program as korvel-controller makes it, with message boxes that answer
// for the user.
struct Program {
  explicit Program(QtClock& clock)
      : windows(settings, dialogs, clock),
        serial(clock),
        link(settings, clock, serial, windows.ui()) {
    windows.AttachLink(link);
    windows.main().show();
  }

  template <class Widget>
  Widget& Find(const char* name) {
    auto* widget = windows.main().findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  void Click(const char* button) { QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton); }

  DspSettings settings;
  ScriptedDialogs dialogs;
  ProgramWindows windows;
  SerialLink serial;
  LinkController link;
};

class WindowsEndToEnd : public SimulatorEndToEnd {
 protected:
  // Clicks connect and waits for the names, then for the status reply.
  bool Connect(Program& program) {
    program.Click("RzButton1");
    const bool connected =
        PumpUntil([&] { return program.Find<QComboBox>("RzComboBox85").count() == 20; }, 5s);
    clock_.WaitPumping(400ms);
    return connected && program.link.linkReady();
  }
};

TEST_F(WindowsEndToEnd, ShowsTheSimulatorAndAnEditReachesIt) {
  {
    Program program(clock_);
    ASSERT_TRUE(Connect(program));
    EXPECT_TRUE(program.dialogs.messages.empty());
    EXPECT_EQ(program.Find<QComboBox>("RzComboBox85").itemText(0), "Pre1:Flat");

    // Out 1's gain slider to its top, by keyboard, on the editor's "Gain" page.
    program.Click("RzButton28");
    auto* slider = program.windows.editor().findChild<QSlider*>("RzTrackBar5");
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible());
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(program.settings.gainIndex[2], 240);
    clock_.WaitPumping(800ms);  // picked, sent, the poll resumed
    program.Click("RzButton1");
    EXPECT_FALSE(program.link.linkReady());
  }

  // A program started afresh shows what the simulator now holds.
  Program program(clock_);
  auto& label = *program.windows.editor().findChild<QLabel*>("AALabel15");
  EXPECT_EQ(label.text(), "0.0 dB");
  ASSERT_TRUE(Connect(program));
  EXPECT_EQ(program.settings.gainIndex[2], 240);
  EXPECT_EQ(program.windows.editor().findChild<QSlider*>("RzTrackBar5")->value(), 240);
  EXPECT_EQ(label.text(), "12.0 dB");
  program.Click("RzButton1");
}

}  // namespace
}  // namespace korvel
