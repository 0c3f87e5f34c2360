#pragma once

#include <QElapsedTimer>

#include "clock/clock.h"

namespace korvel {

// The program's clock: QTimer on the thread that owns it, and a nested event
// loop for the pumped wait.
class QtClock : public Clock {
 public:
  QtClock();

  std::unique_ptr<Timer> CreateTimer(std::string_view name, Milliseconds interval,
                                     std::function<void()> onTimeout) override;
  void WaitPumping(Milliseconds duration) override;
  Microseconds Now() const override;

 private:
  QElapsedTimer elapsed_;
};

}  // namespace korvel
