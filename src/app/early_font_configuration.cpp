#include "app/early_font_configuration.h"

#ifdef KORVEL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace korvel {

EarlyFontConfiguration::EarlyFontConfiguration() {
#ifdef KORVEL_FONTCONFIG
  // Fontconfig's start is thread-safe: whichever caller comes second finds
  // the configuration made.
  loading_ = std::jthread([] { FcInit(); });
#endif
}

void EarlyFontConfiguration::Wait() {
  if (loading_.joinable()) loading_.join();
}

}  // namespace korvel
