/*
 * Holds a window to a given outer size by an event filter that recomputes the client size when the
 * window is shown, moved or resized, the moments at which its frame may have become known.
 */
#include "ui/window_frame.h"

#include <QEvent>
#include <QWidget>

namespace korvel {

namespace {

class OuterGeometryKeeper : public QObject {
 public:
  OuterGeometryKeeper(QWidget& window, QRect outer)
      : QObject(&window), window_(window), outer_(outer) {
    window.move(outer.topLeft());
    Fit();
    window.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
        Fit();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // A 985 x 640 outer size with a frame adding 2 x 30 leaves a client of 983 x 610. The comparison
  // ends the recursion: setFixedSize can cause another resize event, which leads back here and
  // then finds nothing to change.
  void Fit() {
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    const QSize client = outer_.size() - frame;
    if (window_.minimumSize() != client || window_.maximumSize() != client) {
      window_.setFixedSize(client);
    }
  }

  QWidget& window_;
  QRect outer_;
};

}  // namespace

// The window is the keeper's QObject parent and deletes it, so nothing needs to hold the pointer.
void KeepOuterGeometry(QWidget& window, QRect outer) { new OuterGeometryKeeper(window, outer); }

}  // namespace korvel
