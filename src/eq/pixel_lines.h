#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QPointF>

namespace korvel {

// Where a line through whole logical pixels must be drawn so that, on a
// device with more pixels per logical pixel, it covers the same logical
// pixels as on a plain one: Qt's aliased lines cover the pixels whose centre
// the pen's stroke covers, which at ratio 1 is the row or column itself but
// at ratio 2 would straddle the row above.
inline QPointF PixelCentreOffset(const QPainter& painter) {
  return painter.device()->devicePixelRatio() > 1 ? QPointF(0.5, 0.5) : QPointF(0, 0);
}

}  // namespace korvel
