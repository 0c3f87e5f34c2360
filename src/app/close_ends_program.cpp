#include "app/close_ends_program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace korvel {

namespace {

class CloseEndsProgram : public QObject {
 public:
  explicit CloseEndsProgram(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    // Every event loop, the nested ones too, returns; quit() does nothing
    // where no application loop runs yet.
    if (event->type() == QEvent::Close) QCoreApplication::quit();
    return false;
  }
};

}  // namespace

void EndProgramWhenClosed(QWidget& window) { new CloseEndsProgram(window); }

}  // namespace korvel
