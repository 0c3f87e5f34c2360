#include "app/close_ends_program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace korvel {

namespace {

class CloseEndsProgram : public QObject {
 public:
  CloseEndsProgram(QWidget& window, std::function<bool()> takeOver)
      : QObject(&window), takeOver_(std::move(takeOver)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    if (takeOver_ && takeOver_()) {
      event->ignore();
      return true;
    }
    EndProgram();
    return false;
  }

 private:
  std::function<bool()> takeOver_;
};

}  // namespace

void EndProgramWhenClosed(QWidget& window, std::function<bool()> takeOver) {
  new CloseEndsProgram(window, std::move(takeOver));
}

// Every event loop, the nested ones too, returns; quit() does nothing
// where no application loop runs yet.
void EndProgram() { QCoreApplication::quit(); }

}  // namespace korvel
