/*
 * Provides timers, waits and elapsed time on top of Qt's event loop. A timer's handler runs only
 * while a loop is running on its thread; RunUntil and RunFor each run a local one for callers that
 * have none. Time counts from the construction of the clock.
 */
#include "clock/qt_clock.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>

namespace korvel {

namespace {

class QtTimer : public Timer {
 public:
  QtTimer(std::string_view name, Milliseconds interval, std::function<void()> onTimeout) {
    // The length is passed because a string_view need not end in a null character.
    timer_.setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    timer_.setInterval(interval);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
  }

  // QTimer::start() restarts a running timer; ours must not.
  void start() override {
    if (!timer_.isActive()) timer_.start();
  }
  void stop() override { timer_.stop(); }
  bool isRunning() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

QtClock::QtClock() { elapsed_.start(); }

std::unique_ptr<Timer> QtClock::CreateTimer(std::string_view name, Milliseconds interval,
                                            std::function<void()> onTimeout) {
  return std::make_unique<QtTimer>(name, interval, std::move(onTimeout));
}

bool QtClock::RunUntil(const std::function<bool()>& done, Milliseconds limit) {
  constexpr Milliseconds kCheck{10};
  if (done()) return true;
  QEventLoop loop;
  bool held = false;
  QTimer check;
  check.setInterval(kCheck);
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (!done()) return;
    held = true;
    loop.quit();
  });
  check.start();
  // Tied to the loop, so it lapses with it when the condition ends the wait early.
  QTimer::singleShot(limit, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  // The condition may have come true between the last check and the limit, so it is asked once
  // more.
  return held || done();
}

void QtClock::RunFor(Milliseconds duration) {
  QEventLoop loop;
  QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

Microseconds QtClock::Now() const { return Microseconds(elapsed_.nsecsElapsed() / 1000); }

}  // namespace korvel
