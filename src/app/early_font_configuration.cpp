#include "app/early_font_configuration.h"

#ifdef KORVEL_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#endif

namespace korvel {

EarlyFontConfiguration::EarlyFontConfiguration() {
#ifdef KORVEL_FONTCONFIG
  // Fontconfig's start is thread-safe: whichever caller comes second finds
  // the configuration made.
  loading_ = std::jthread([] { FcInit(); });
#endif
}

std::jthread EarlyFontConfiguration::ListFonts() {
  // Long done by now: Qt's list reads fontconfig's, which should not be
  // read a second time alongside.
  if (loading_.joinable()) loading_.join();
#ifdef KORVEL_FONTCONFIG
  return std::jthread([] { QFontDatabase::families(); });
#else
  return {};
#endif
}

}  // namespace korvel
