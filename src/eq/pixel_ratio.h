#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRect>

namespace korvel {

// Where a line through whole logical pixels must be drawn so that, on a
// device with more pixels per logical pixel, it covers the same logical
// pixels as on a plain one: Qt's aliased lines cover the pixels whose centre
// the pen's stroke covers, which at ratio 1 is the row or column itself but
// at ratio 2 would straddle the row above.
inline QPointF PixelCentreOffset(const QPainter& painter) {
  return painter.device()->devicePixelRatio() > 1 ? QPointF(0.5, 0.5) : QPointF(0, 0);
}

// Paints the part of a picture that lies under rect (in logical pixels),
// whatever the picture's resolution.
inline void DrawPicturePart(QPainter& painter, const QRect& rect, const QImage& picture) {
  const qreal ratio = picture.devicePixelRatio();
  painter.drawImage(rect, picture, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

}  // namespace korvel
