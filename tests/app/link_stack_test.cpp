#include "app/link_stack.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include "clock/qt_clock.h"
#include "clock/virtual_clock.h"
#include "support/held_settings.h"
#include "support/qt_application.h"
#include "support/recording_ui.h"

namespace korvel {
namespace {

// The composition root with the real clock, serial port and hidapi bus;
// the ports are the listed ones, which do not exist.
class LinkStackTest : public ::testing::Test {
 protected:
  // Runs once before the first fixture is made, so the application object exists when the clock
  // member is constructed.
  static void SetUpTestSuite() { EnsureQtApplication<QCoreApplication>(); }

  // The names are given as b, then a, while the first test expects a before b, which shows that
  // the list is sorted.
  LinkStackTest() { setenv(SerialLink::kPortsVariable, "/nonexistent/b:/nonexistent/a", 1); }
  ~LinkStackTest() override { unsetenv(SerialLink::kPortsVariable); }

  VirtualClock stamps;  // the recording's message times only
  QtClock clock;
  DspSettings settings;
  HeldSettings heldSettings{settings};
  RecordingUi ui{stamps};
};

TEST_F(LinkStackTest, TheControllerListsThePortsOfTheSerialLink) {
  LinkStack stack(heldSettings, clock, ui);
  EXPECT_EQ(stack.controller().ports().names(),
            (std::vector<std::string>{"/nonexistent/a", "/nonexistent/b"}));
  EXPECT_EQ(stack.controller().ports().selected(), 1u);
  EXPECT_FALSE(stack.controller().linkReady());
}

TEST_F(LinkStackTest, AConnectToAPortThatCannotOpenSaysSo) {
  LinkStack stack(heldSettings, clock, ui);
  stack.Start();
  stack.controller().OnConnectButton();
  clock.RunFor(Milliseconds(150));
  // The second line names the port tried and why it did not open.
  EXPECT_EQ(ui.messages,
            (std::vector<std::string>{"No port or in use.\ntried /nonexistent/b: no such port"}));
  EXPECT_FALSE(stack.controller().linkReady());
  EXPECT_EQ(stack.controller().portNumber(), kNoPort);
}

TEST_F(LinkStackTest, TheLampShowsNoLinkOnTheClockItIsGiven) {
  LinkStack stack(heldSettings, clock, ui);
  stack.Start();
  ui.lamp = Rgb{0, 0, 0};
  clock.RunFor(Milliseconds(250));
  EXPECT_EQ(ui.lamp, (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace korvel
