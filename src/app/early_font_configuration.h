#pragma once

#include <thread>

namespace korvel {

// Fontconfig reads its configuration and font caches, and Qt lists the
// fonts, at the first text a window lays out: a few milliseconds on the way
// to the first paint. Made at the top of main(), this reads fontconfig's on
// a thread of its own while Qt connects to the display; nothing where the
// platform's fonts do not go through fontconfig.
class EarlyFontConfiguration {
 public:
  EarlyFontConfiguration();

  // Once the QApplication is made: Qt's list of the fonts, made on a thread
  // while the first window's controls are made (Qt's font database is
  // locked; a text laid out meanwhile waits for it). Hold the thread in a
  // variable declared after the application, so that it ends first.
  std::jthread ListFonts();

 private:
  std::jthread loading_;
};

}  // namespace korvel
