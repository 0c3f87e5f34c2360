#pragma once

#include <QCoreApplication>

namespace korvel {

// The one application object a test program needs for fonts (QGuiApplication)
// or widgets (QApplication); created on first use, kept to the end.
template <class Application>
void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static Application application(argc, argv);
}

}  // namespace korvel
