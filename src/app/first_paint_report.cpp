#include "app/first_paint_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace korvel {

namespace {

class FirstPaintReport : public QObject {
 public:
  FirstPaintReport(QWidget& window, long long launchedNs)
      : QObject(&window), launchedNs_(launchedNs) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || reported_) return false;
    reported_ = true;
    // Once the paint event has been handled and the loop is back.
    QTimer::singleShot(0, this, [this] {
      const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
      std::printf("first paint %.1f ms after launch\n",
                  static_cast<double>(now - launchedNs_) / 1e6);
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
    return false;
  }

 private:
  long long launchedNs_;
  bool reported_ = false;
};

}  // namespace

void ReportFirstPaint(QWidget& window) {
  bool ok = false;
  const long long launched = qEnvironmentVariable("KORVEL_REPORT_FIRST_PAINT").toLongLong(&ok);
  if (ok) new FirstPaintReport(window, launched);
}

}  // namespace korvel
