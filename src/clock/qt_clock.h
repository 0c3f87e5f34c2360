#pragma once

#include <QElapsedTimer>

#include "clock/clock.h"

namespace korvel {

// The program's clock: QTimer on the thread that owns it. Its loop runs
// for a command line's waits (korvelctl, the tests), never inside the
// program's own steps.
class QtClock : public Clock {
 public:
  QtClock();

  std::unique_ptr<Timer> CreateTimer(std::string_view name, Milliseconds interval,
                                     std::function<void()> onTimeout) override;
  // Runs the event loop until `done` holds (checked every few
  // milliseconds) or the limit has passed; true when it holds.
  bool RunUntil(const std::function<bool()>& done, Milliseconds limit);
  // Runs the event loop for the duration.
  void RunFor(Milliseconds duration);
  Microseconds Now() const override;

 private:
  QElapsedTimer elapsed_;
};

}  // namespace korvel
