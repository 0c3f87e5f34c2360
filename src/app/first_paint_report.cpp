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
    // A window closed before it was ever painted ends the wait too, or the
    // program would wait for a paint that never comes.
    const bool ends =
        (event->type() == QEvent::Paint && !painted_) || event->type() == QEvent::Hide;
    if (!ends || done_) return false;
    done_ = true;
    painted_ = event->type() == QEvent::Paint;
    // Once the event has been handled and the loop is back.
    QTimer::singleShot(0, &loop_, &QEventLoop::quit);
    return false;
  }

  bool painted() const { return painted_; }

 private:
  QWidget& window_;
  QEventLoop& loop_;
  bool painted_ = false;
  bool done_ = false;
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

bool ShowUntilFirstPaint(QWidget& window) {
  QEventLoop loop;
  bool painted = false;
  {
    FirstPaintWait wait(window, loop);
    window.show();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    painted = wait.painted() && window.isVisible();
  }
  if (painted) ReportFirstPaint();
  return painted;
}

}  // namespace korvel
