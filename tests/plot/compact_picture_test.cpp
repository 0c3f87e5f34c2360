#include "plot/compact_picture.h"

#include <gtest/gtest.h>

#include <random>

namespace korvel {
namespace {

// Rows of a few patterns, as a grid's, with a noisy patch where text is.
QImage GridWithText(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  std::mt19937 noise(7);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) {
      row[x] = (y % 5 == 0 || x % 9 == 0) ? qRgb(64, 64, 64) : qRgb(0, 0, 0);
      if (y >= 3 && y < 9 && x >= width / 2 && x < width / 2 + 20) row[x] = noise() | 0xff000000;
    }
  }
  return picture;
}

TEST(CompactPicture, GivesBackEveryPixel) {
  std::mt19937 noise(3);
  QImage random(70, 4, QImage::Format_RGB32);
  for (int y = 0; y < random.height(); ++y) {
    for (int x = 0; x < random.width(); ++x) random.setPixel(x, y, noise() | 0xff000000);
  }
  QImage highResolution = GridWithText(1874, 40);
  highResolution.setDevicePixelRatio(2);
  // Widths below, at and past a piece's; a last piece of a row one pixel
  // wide; nothing repeated at all.
  for (const QImage& picture : {GridWithText(1, 6), GridWithText(64, 30), GridWithText(65, 30),
                                GridWithText(937, 249), random, highResolution}) {
    const CompactPicture compact(picture);
    EXPECT_EQ(compact.Image(), picture) << picture.width();
    EXPECT_EQ(compact.Image().devicePixelRatio(), picture.devicePixelRatio());
    QImage over(picture.size(), QImage::Format_RGB32);
    over.fill(Qt::white);
    compact.DrawInto(over);
    EXPECT_EQ(over, picture) << picture.width();
  }
}

TEST(CompactPicture, DrawingIntoASharedPictureLeavesTheOtherCopyAsItWas) {
  const CompactPicture compact(GridWithText(100, 10));
  QImage picture(100, 10, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const QImage copy = picture;
  compact.DrawInto(picture);
  EXPECT_EQ(copy.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(picture, compact.Image());
}

}  // namespace
}  // namespace korvel
