#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "clock/virtual_clock.h"
#include "editing/editing_session.h"
#include "editing/recording_view.h"
#include "ui/editor_window.h"
#include "ui/form_layout.h"

namespace korvel {

// The application object is made once and never destroyed: QTest's input
// devices must not be torn down after Qt's own globals at exit.
struct QtApplicationFirst {
  QtApplicationFirst() {
    static int argc = 1;
    static char name[] = "editor_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
  }
};

// The editor window alone over a session that records what it asks of the
// main window, with the slots it raises and Timer5 on simulated time.
class EditorFixture : public ::testing::Test, QtApplicationFirst {
 protected:
  VirtualClock clock;
  DspSettings settings;
  RecordingView view;
  std::vector<int> raised;
  EditingSession session{settings, view, [this](int slot) { raised.push_back(slot); }};
  EditorWindow window{session, clock};

  template <class Widget>
  Widget& Find(std::string_view name) {
    return Control<Widget>(window, name);
  }
  QString Text(std::string_view edit) { return Find<QLineEdit>(edit).text(); }
  QTabWidget& Pages() { return Find<QTabWidget>("PageControl"); }
  QString CurrentTab() { return Pages().tabText(Pages().currentIndex()); }
  void ClearRecords() {
    raised.clear();
    view.calls.clear();
  }
};

}  // namespace korvel
