#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "clock/qt_clock.h"
#include "serial/serial_link.h"

namespace korvel {

// korvel-sim on a real pseudo-terminal, with its state in a folder of its
// own, listed as the only port through KORVEL_SERIAL_PORTS.
class SimulatorEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stateDir_.isValid());
    sim_.setProgram(KORVEL_SIM_PATH);
    sim_.setArguments({"--state", stateDir_.filePath("state")});
    sim_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim_.start();
    ASSERT_TRUE(sim_.waitForStarted(5000));
    ASSERT_TRUE(sim_.waitForReadyRead(5000));
    ptyPath_ = sim_.readLine().trimmed();
    ASSERT_FALSE(ptyPath_.isEmpty());
    qputenv(SerialLink::kPortsVariable, ptyPath_);
  }

  void TearDown() override {
    qunsetenv(SerialLink::kPortsVariable);
    sim_.write("quit\n");
    if (!sim_.waitForFinished(3000)) sim_.kill();
  }

  bool PumpUntil(const std::function<bool()>& condition, Milliseconds limit) {
    for (Milliseconds waited{0}; waited < limit; waited += Milliseconds(10)) {
      if (condition()) return true;
      clock_.WaitPumping(Milliseconds(10));
    }
    return condition();
  }

  QtClock clock_;
  QTemporaryDir stateDir_;
  QProcess sim_;
  QByteArray ptyPath_;
};

}  // namespace korvel
