/*
 * Keeps a window's outer rectangle, frame included, at a fixed size, and tells X11 window managers
 * which actions it allows. Both jobs are done by event filters that the window owns. The keeper
 * holds the wanted outer rectangle and works the client size out again at each move, show and
 * resize, because the frame's extent can become known late. The hint filter writes its property
 * after each show.
 */
#include "ui/kit/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#ifdef KORVEL_X11_HINTS
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace korvel {

// QRect's right() is left + width - 1, hence the + 1. With 0..1919 available, a 300 wide rectangle
// at 1800 moves to min(1800, 1620) = 1620. One 2000 wide would get -80, which the outer max turns
// into 0, so the top-left corner wins.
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

  // outer_ is set before the move, because the move can bring a Move event straight into Fit. Fit
  // is called here as well, since a window already in place gets no such event.
  void Keep(QRect outer) {
    outer_ = OnScreen(window_, outer);
    window_.move(outer_.topLeft());
    Fit();
  }

  QRect outer() const { return outer_; }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      // Moves of a hidden window are not taken as the user's. Just the corner is taken over; the
      // size stays as Keep set it.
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
  // With a frame geometry of 808 x 630 around a client of 800 x 600 the frame takes 8 x 30, so an
  // outer size of 1000 x 700 leaves 992 x 670. While no frame is known the difference is zero and
  // the client gets the whole size.
  void Fit() {
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    const QSize client = outer_.size() - frame;
    // setFixedSize can cause a Resize event, which calls Fit again; this check ends that round.
    if (window_.minimumSize() != client || window_.maximumSize() != client) {
      window_.setFixedSize(client);
    }
  }

  QWidget& window_;
  QRect outer_;
};

// The keeper is found among the window's children, so no separate registry is needed. The class
// has no Q_OBJECT, hence dynamic_cast.
OuterGeometryKeeper* KeeperOf(const QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* keeper = dynamic_cast<OuterGeometryKeeper*>(child)) return keeper;
  }
  return nullptr;
}

}  // namespace

void KeepOuterGeometry(QWidget& window, QRect outer) {
  OuterGeometryKeeper* keeper = KeeperOf(window);
  // One keeper per window: two would each force their own size.
  if (keeper == nullptr) keeper = new OuterGeometryKeeper(window);
  keeper->Keep(outer);
}

QRect OuterGeometry(const QWidget& window) {
  const OuterGeometryKeeper* keeper = KeeperOf(window);
  return keeper != nullptr ? keeper->outer() : window.frameGeometry();
}

namespace {

// The Motif window manager hints as X11 window managers read them.
struct MotifHints {
  std::uint32_t flags, functions, decorations, inputMode, status;
};
constexpr std::uint32_t kMotifFunctions = 1, kMotifDecorations = 2;
constexpr std::uint32_t kMotifMove = 4, kMotifMinimize = 8, kMotifClose = 32;
constexpr std::uint32_t kMotifBorder = 2, kMotifTitle = 8, kMotifMenu = 16,
                        kMotifMinimizeButton = 32;

void WriteMotifHints(QWidget& window, bool minimizable) {
#ifdef KORVEL_X11_HINTS
  // Only the xcb platform talks to a window manager (offscreen may offer the
  // interface without a connection).
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  constexpr char kName[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (atom == nullptr) return;
  // Resizing and maximizing are forbidden by being absent from the functions. A minimizable window
  // gets functions 4 + 32 + 8 = 44 and decorations 2 + 8 + 16 + 32 = 58, another one 36 and 26.
  const MotifHints hints{
      kMotifFunctions | kMotifDecorations,
      kMotifMove | kMotifClose | (minimizable ? kMotifMinimize : 0),
      kMotifBorder | kMotifTitle | kMotifMenu | (minimizable ? kMotifMinimizeButton : 0), 0, 0};
  // Format 32 with 5 items has to match the five 32-bit fields of MotifHints.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom->atom, atom->atom, 32, 5, &hints);
  // xcb buffers requests, so the change is pushed out now.
  xcb_flush(connection);
  std::free(atom);
#else
  Q_UNUSED(window);
  Q_UNUSED(minimizable);
#endif
}

class FixedWindowHints : public QObject {
 public:
  FixedWindowHints(QWidget& window, bool minimizable)
      : QObject(&window), window_(window), minimizable_(minimizable) {
    window.installEventFilter(this);
  }

  // Qt writes its own hints as it maps the window, so ours follow each show.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) WriteMotifHints(window_, minimizable_);
    return false;
  }

 private:
  QWidget& window_;
  bool minimizable_;
};

}  // namespace

void HintFixedWindow(QWidget& window, bool minimizable) {
  // The window owns the filter. Call this once per window, as each call adds another filter.
  new FixedWindowHints(window, minimizable);
}

}  // namespace korvel
