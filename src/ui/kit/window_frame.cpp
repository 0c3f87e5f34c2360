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

// On the screen the rectangle's middle is on (a place kept from an earlier
// run may be on a second screen), else on the window's.
QRect OnScreen(const QWidget& window, QRect outer) {
  const QScreen* screen = QGuiApplication::screenAt(outer.center());
  if (screen == nullptr)
    screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? PlaceOnScreen(outer, screen->availableGeometry()) : outer;
}

class OuterGeometryKeeper : public QObject {
 public:
  explicit OuterGeometryKeeper(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  void Keep(QRect outer) {
    outer_ = OnScreen(window_, outer);
    window_.move(outer_.topLeft());
    Fit();
  }

  QRect outer() const { return outer_; }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
        // Where the user puts it is where it is kept (OuterGeometry).
        if (window_.isVisible()) outer_.moveTopLeft(window_.frameGeometry().topLeft());
        Fit();
        break;
      case QEvent::Show:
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

OuterGeometryKeeper* KeeperOf(const QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* keeper = dynamic_cast<OuterGeometryKeeper*>(child)) return keeper;
  }
  return nullptr;
}

}  // namespace

void KeepOuterGeometry(QWidget& window, QRect outer) {
  OuterGeometryKeeper* keeper = KeeperOf(window);
  if (keeper == nullptr) keeper = new OuterGeometryKeeper(window);
  keeper->Keep(outer);
}

QRect OuterGeometry(const QWidget& window) {
  const OuterGeometryKeeper* keeper = KeeperOf(window);
  return keeper != nullptr ? keeper->outer() : window.frameGeometry();
}

}  // namespace korvel
