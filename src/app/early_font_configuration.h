#pragma once

#include <thread>

namespace korvel {

// Fontconfig reads its configuration and font caches at the first text a
// window lays out: a few milliseconds on the way to the first paint. Made at
// the top of main(), this reads them on a thread of its own while Qt connects
// to the display; nothing where the platform's fonts do not go through
// fontconfig.
class EarlyFontConfiguration {
 public:
  EarlyFontConfiguration();

  // Before the first window is made, so that Qt's own start of fontconfig
  // finds it done instead of reading it a second time alongside.
  void Wait();

 private:
  std::jthread loading_;
};

}  // namespace korvel
