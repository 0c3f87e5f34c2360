#include "plot/compact_picture.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace korvel {

namespace {

// Long enough to copy at full speed, short enough that a scale text in a
// row leaves most of the row's pieces shared with the rows around it.
constexpr int kPieceWidth = 64;

int PiecesPerRow(int width) { return (width + kPieceWidth - 1) / kPieceWidth; }

int PieceLength(int width, int piece) { return std::min(kPieceWidth, width - piece * kPieceWidth); }

}  // namespace

CompactPicture::CompactPicture(const QImage& picture)
    : size_(picture.size()), pixelRatio_(picture.devicePixelRatio()) {
  const int perRow = PiecesPerRow(size_.width());
  pieceAt_.reserve(static_cast<std::size_t>(perRow) * size_.height());
  // Each piece's pixels, as bytes of the given picture, to where it is kept.
  std::unordered_map<std::string_view, std::uint32_t> kept;
  for (int y = 0; y < size_.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const auto* above = y > 0 ? reinterpret_cast<const QRgb*>(picture.constScanLine(y - 1)) : row;
    for (int piece = 0; piece < perRow; ++piece) {
      const QRgb* from = row + piece * kPieceWidth;
      const int length = PieceLength(size_.width(), piece);
      const std::size_t size = length * sizeof(QRgb);
      // Most pieces are the one above: no need to look them up.
      if (y > 0 && std::memcmp(from, above + piece * kPieceWidth, size) == 0) {
        pieceAt_.push_back(pieceAt_[pieceAt_.size() - perRow]);
        continue;
      }
      const std::string_view bytes(reinterpret_cast<const char*>(from), size);
      const auto [at, added] = kept.try_emplace(bytes, static_cast<std::uint32_t>(pieces_.size()));
      if (added) pieces_.insert(pieces_.end(), from, from + length);
      pieceAt_.push_back(at->second);
    }
  }
  pieces_.shrink_to_fit();
}

void CompactPicture::DrawInto(QImage& picture) const {
  Q_ASSERT(picture.size() == size_ && picture.format() == QImage::Format_RGB32);
  const int perRow = PiecesPerRow(size_.width());
  uchar* bits = picture.bits();
  const qsizetype bytesPerLine = picture.bytesPerLine();
  const std::uint32_t* at = pieceAt_.data();
  for (int y = 0; y < size_.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
    for (int piece = 0; piece < perRow; ++piece) {
      std::memcpy(row + piece * kPieceWidth, pieces_.data() + *at++,
                  PieceLength(size_.width(), piece) * sizeof(QRgb));
    }
  }
}

QImage CompactPicture::Image() const {
  QImage picture(size_, QImage::Format_RGB32);
  picture.setDevicePixelRatio(pixelRatio_);
  DrawInto(picture);
  return picture;
}

}  // namespace korvel
