#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "clock/qt_clock.h"
#include "support/korvel_sim_process.h"

namespace korvel {

// korvel-sim on a real pseudo-terminal, with its state in a folder of its
// own, listed as the only port through KORVEL_SERIAL_PORTS.
class SimulatorEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stateDir_.isValid());
    ptyPath_ = sim_.Start({"--state", stateDir_.filePath("state")});
    ASSERT_FALSE(ptyPath_.isEmpty());
  }

  bool PumpUntil(const std::function<bool()>& condition, Milliseconds limit) {
    return korvel::PumpUntil(clock_, condition, limit);
  }

  QtClock clock_;
  QTemporaryDir stateDir_;
  KorvelSimProcess sim_;
  QByteArray ptyPath_;
};

}  // namespace korvel
