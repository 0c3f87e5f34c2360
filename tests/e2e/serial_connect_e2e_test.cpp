// End to end over a real pseudo-terminal: korvel-sim serves the processor,
// the link finds it through KORVEL_SERIAL_PORTS and SerialLink, at the true
// 9600 baud pace.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "clock/qt_clock.h"
#include "controller/link_controller.h"
#include "e2e/simulator_fixture.h"
#include "serial/serial_link.h"
#include "support/held_settings.h"
#include "support/qt_application.h"
#include "support/recording_ui.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

class SerialConnectEndToEnd : public SimulatorEndToEnd {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QCoreApplication>(); }
};

TEST_F(SerialConnectEndToEnd, ConnectsAndAGainChangeReachesTheSimulator) {
  DspSettings settings;
  HeldSettings heldSettings{settings};
  SerialLink serial(clock_);
  RecordingUi ui(clock_);
  LinkController link(heldSettings, clock_, serial, ui);
  ASSERT_EQ(link.ports().names(), std::vector<std::string>{ptyPath_.toStdString()});

  const auto connect = [&] {
    ui.selections.clear();
    link.OnConnectButton();
    // The names select the first entry, the status reply the active one.
    return PumpUntil([&] { return ui.selections.size() == 2; }, 5s);
  };
  ASSERT_TRUE(connect()) << "image, names and status within 5 s";
  EXPECT_EQ(ui.refreshes, 1) << "the image was applied";
  EXPECT_EQ(ui.presetList.size(), 20u);
  EXPECT_EQ(ui.caption, "Connect");
  EXPECT_TRUE(ui.messages.empty());

  const int changed = (settings.gainIndex[3] + 37) % 241;
  settings.gainIndex[3] = changed;
  link.BuildAndRaise(ChannelSettingsSlot(3));
  PumpUntil([&] { return false; }, 800ms);
  link.OnConnectButton();
  // The port closes after the disconnect's pause.
  ASSERT_TRUE(PumpUntil([&] { return ui.caption == "Disconnect"; }, 1s));

  // A fresh model learns the simulator's settings from the next connect.
  settings.ResetToDefaults();
  ASSERT_TRUE(connect());
  EXPECT_EQ(settings.gainIndex[3], changed);
  link.OnConnectButton();
}

TEST_F(SerialConnectEndToEnd, LinkcheckConnectsSendsAGainAndExits) {
  QProcess linkcheck;
  linkcheck.start(KORVEL_LINKCHECK_PATH, {"--gain", "2", "201", QString::fromLatin1(ptyPath_)});
  ASSERT_TRUE(linkcheck.waitForFinished(10000));
  const QString output = QString::fromLatin1(linkcheck.readAllStandardOutput());
  EXPECT_EQ(linkcheck.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("connected: status reply shown")) << output.toStdString();
  EXPECT_TRUE(output.contains("preset list: Pre1:")) << output.toStdString();

  DspSettings settings;

  HeldSettings heldSettings{settings};
  SerialLink serial(clock_);
  RecordingUi ui(clock_);
  LinkController link(heldSettings, clock_, serial, ui);
  link.OnConnectButton();
  ASSERT_TRUE(PumpUntil([&] { return ui.selections.size() == 2; }, 5s));
  EXPECT_EQ(settings.gainIndex[2], 201);
  link.OnConnectButton();
}

}  // namespace
}  // namespace korvel
