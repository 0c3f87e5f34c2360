#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace korvel {

// An RGB32 picture made mostly of a few rows repeated (a grid), kept as the
// distinct pieces of its rows: under a tenth of the plot's background, and
// written back into a picture faster than a copy of the whole, since the
// pieces stay in the cache.
class CompactPicture {
 public:
  CompactPicture() = default;
  explicit CompactPicture(const QImage& picture);

  // Every pixel of `picture`, which has this picture's size and format.
  void DrawInto(QImage& picture) const;

  // The picture as it was given.
  QImage Image() const;

 private:
  QSize size_;
  qreal pixelRatio_ = 1;
  std::vector<QRgb> pieces_;
  // Row after row, where each piece of the row starts in pieces_.
  std::vector<std::uint32_t> pieceAt_;
};

}  // namespace korvel
