#include "ui/kit/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace korvel {

QRect PlaceOnScreen(QRect outer, QRect available) {
  outer.moveLeft(
      std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width())));
  outer.moveTop(
      std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height())));
  return outer;
}

namespace {

QRect OnScreen(const QWidget& window, QRect outer) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? PlaceOnScreen(outer, screen->availableGeometry()) : outer;
}

class OuterGeometryKeeper : public QObject {
 public:
  OuterGeometryKeeper(QWidget& window, QRect outer)
      : QObject(&window), window_(window), outer_(OnScreen(window, outer)) {
    window.move(outer_.topLeft());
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

void KeepOuterGeometry(QWidget& window, QRect outer) { new OuterGeometryKeeper(window, outer); }

}  // namespace korvel
