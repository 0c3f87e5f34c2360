#include "app/screen_scale.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// The main window is 985 x 640 logical pixels.
TEST(ScaleThatFits, TheLargestWholeOrHalfScaleAtMostTheOneAsked) {
  const QSize window{985, 640};
  const struct {
    double requested;
    QSize available;  // device pixels
    std::optional<double> used;
  } cases[] = {
      {2, {2560, 1400}, std::nullopt},  // fits as asked
      {2, {1600, 1000}, 1.5},
      {2, {1920, 1040}, 1.5},  // 2 x 640 = 1280 rows are more than 1040
      {3, {2560, 1400}, 2},
      {2.5, {1478, 960}, 1.5},
      {2, {1024, 700}, 1},
      {2, {800, 600}, 1},  // never below 1: the window is its own size then
      {1, {800, 600}, std::nullopt},
      {0.5, {300, 200}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleThatFits(c.requested, window, c.available), c.used)
        << c.requested << " on " << c.available.width() << " x " << c.available.height();
  }
}

}  // namespace
}  // namespace korvel
