#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "clock/virtual_clock.h"
#include "editing/editing_session.h"
#include "support/each_slot.h"
#include "support/qt_application.h"
#include "ui/editor_window/editor_window.h"
#include "ui/kit/form_layout.h"
#include "ui/rendering_view.h"
#include "ui/scripted_dialogs.h"

namespace korvel {

struct QtApplicationFirst {
  QtApplicationFirst() { EnsureQtApplication<QApplication>(); }
};

// The editor window alone, over a session whose plot is drawn on a graph
// widget of its own, as the main window would draw it.
class EditorHarness : QtApplicationFirst {
 public:
  EditorHarness(DspSettings& settings, Clock& clock, std::function<void(int slot)> raise)
      : editor(settings, nullptr, EachSlot(std::move(raise))),
        session(editor, view),
        window(session, clock, dialogs) {
    view.session = &session;
    window.AttachGraph(view.graph);
  }

  RenderingView view;
  SettingsEditor editor;
  EditingSession session;
  ScriptedDialogs dialogs;
  EditorWindow window;

  template <class Widget>
  Widget& Find(std::string_view name) {
    return Control<Widget>(window, name);
  }
  QLineEdit& Edit(std::string_view name) { return Find<QLineEdit>(name); }
  QString Text(std::string_view edit) { return Edit(edit).text(); }
  QTabWidget& Pages() { return Find<QTabWidget>("PageControl"); }
  QString CurrentTab() { return Pages().tabText(Pages().currentIndex()); }

  // Shows the channel's page in the active window, as its "EQ" button does.
  void OpenChannel(int channel) {
    window.OpenChannelPage(channel);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // A click into the field (which takes the focus and selects all), then
  // the keys.
  void Type(std::string_view edit, const QString& keys) {
    QTest::mouseClick(&Edit(edit), Qt::LeftButton);
    QTest::keyClicks(&Edit(edit), keys);
  }
  // The focus moves on to the next field.
  void Leave(std::string_view edit) { QTest::keyClick(&Edit(edit), Qt::Key_Tab); }
  void Spin(std::string_view edit, std::string_view direction) {
    const std::string spin = "RzSpinButtons" + std::string(edit.substr(6));
    auto* button = Find<QWidget>(spin).findChild<QToolButton*>(
        QString::fromLatin1(direction.data(), direction.size()));
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Mouse events on the plot with the buttons they carry.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, view.graph.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(&view.graph, &event);
  }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, at, button);
  }
  void MoveTo(QPoint at) { Mouse(QEvent::MouseMove, at); }
  void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at); }
};

struct EditorState {
  VirtualClock clock;
  DspSettings settings;
  std::vector<int> raised;
};

// The editor window with the slots it raises recorded and Timer5 on
// simulated time.
class EditorFixture : public ::testing::Test, protected EditorState, protected EditorHarness {
 protected:
  EditorFixture() : EditorHarness(settings, clock, [this](int slot) { raised.push_back(slot); }) {}

  void ClearRecords() {
    raised.clear();
    view.calls.clear();
  }
};

}  // namespace korvel
