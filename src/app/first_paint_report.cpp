#include "app/first_paint_report.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace korvel {

namespace {

class FirstPaintWait : public QObject {
 public:
  FirstPaintWait(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {
    window_.installEventFilter(this);
  }
  ~FirstPaintWait() override { window_.removeEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || painted_) return false;
    painted_ = true;
    // Once the paint event has been handled and the loop is back.
    QTimer::singleShot(0, &loop_, &QEventLoop::quit);
    return false;
  }

 private:
  QWidget& window_;
  QEventLoop& loop_;
  bool painted_ = false;
};

void ReportFirstPaint() {
  bool ok = false;
  const long long launched = qEnvironmentVariable("KORVEL_REPORT_FIRST_PAINT").toLongLong(&ok);
  if (!ok) return;
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  std::printf("first paint %.1f ms after launch\n", static_cast<double>(now - launched) / 1e6);
  std::fflush(stdout);
  // No event loop runs yet to be left; nothing is worth tearing down.
  std::_Exit(0);
}

}  // namespace

void ShowUntilFirstPaint(QWidget& window) {
  QEventLoop loop;
  {
    const FirstPaintWait wait(window, loop);
    window.show();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  ReportFirstPaint();
}

}  // namespace korvel
