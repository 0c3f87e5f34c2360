#include "app/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <vector>

namespace korvel {

namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";

bool Fits(double scale, QSize window, QSize available) {
  return window.width() * scale <= available.width() &&
         window.height() * scale <= available.height();
}

// The screen's available area in device pixels, seen by a short-lived
// application of its own: the program's one must start at the final scale.
std::optional<QSize> AvailableDevicePixels(int argc, char** argv) {
  // The copy keeps the program's own arguments as they were: Qt takes its
  // options (-platform, ...) out of what it is given.
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  int count = argc;
  QGuiApplication probe(count, arguments.data());
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  const QSize logical = screen->availableGeometry().size();
  const double ratio = screen->devicePixelRatio();
  return QSize(static_cast<int>(std::lround(logical.width() * ratio)),
               static_cast<int>(std::lround(logical.height() * ratio)));
}

}  // namespace

std::optional<double> ScaleThatFits(double requested, QSize window, QSize available) {
  if (requested <= 1 || Fits(requested, window, available)) return std::nullopt;
  for (double scale = std::floor(requested * 2) / 2; scale > 1; scale -= 0.5) {
    if (Fits(scale, window, available)) return scale;
  }
  return 1.0;
}

void FitScaleFactorToScreen(const char* program, int argc, char** argv, QSize window) {
  bool given = false;
  const double requested = qEnvironmentVariable(kScaleVariable).toDouble(&given);
  if (!given || requested <= 1) return;
  const std::optional<QSize> available = AvailableDevicePixels(argc, argv);
  if (!available) return;
  const std::optional<double> scale = ScaleThatFits(requested, window, *available);
  if (!scale) return;
  const QByteArray used = QByteArray::number(*scale);
  std::fprintf(stderr,
               "%s: at %s=%s the main window (%d x %d) is larger than the screen (%d x %d); "
               "using %s\n",
               program, kScaleVariable, qgetenv(kScaleVariable).constData(),
               static_cast<int>(std::lround(window.width() * requested)),
               static_cast<int>(std::lround(window.height() * requested)), available->width(),
               available->height(), used.constData());
  qputenv(kScaleVariable, used);
}

}  // namespace korvel
