#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <algorithm>

namespace korvel {

// Where a line through whole logical pixels, drawn with the painter's pen,
// must be moved so that on a device with more pixels per logical pixel it
// covers the same logical pixels as on a plain one. Qt centres an aliased
// stroke on the line: at ratio 1 a 1-pixel pen covers the row itself and a
// 2-pixel pen the row and the one above; at ratio 2 an even width still
// does, but an odd one would straddle the row above by half.
inline QPointF PixelCentreOffset(const QPainter& painter) {
  const bool odd = std::max(1, painter.pen().width()) % 2 == 1;
  return painter.device()->devicePixelRatio() > 1 && odd ? QPointF(0.5, 0.5) : QPointF(0, 0);
}

// Paints the part of a picture that lies under rect (in logical pixels),
// whatever the picture's resolution.
inline void DrawPicturePart(QPainter& painter, const QRect& rect, const QImage& picture) {
  const qreal ratio = picture.devicePixelRatio();
  painter.drawImage(rect, picture,
                    QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

}  // namespace korvel
