#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace korvel {

// The one application object a test program needs for fonts (QGuiApplication)
// or widgets (QApplication); created on first use and deleted when the last
// test has run, still inside main: deleted at exit, after Qt's own globals,
// it would crash on the input devices QTest's events created.
template <class Application>
void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  struct DeleteApplication : ::testing::Environment {
    void TearDown() override { delete QCoreApplication::instance(); }
  };
  new Application(argc, argv);
  ::testing::AddGlobalTestEnvironment(new DeleteApplication);
}

}  // namespace korvel
