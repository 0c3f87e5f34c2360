/*
 * Draws the lines from inputs to outputs once into an image and answers paint events from that
 * image, so a repaint works nothing out from the settings. Redraw keeps the widget and the image
 * at the same size as Out 4's row comes and goes. It has to run before the first paint, since a
 * new image's pixels are undefined.
 */
#include "ui/main_window/routing_diagram.h"

#include <QPaintEvent>
#include <QPainter>

#include "editing/routing_lines.h"
#include "plot/pixel_ratio.h"
#include "ui/kit/colour.h"
#include "ui/kit/control_styles.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr QRect kDiagram{369, 8, 137, 121};
// Down to Out 4's strip row, while it is shown.
constexpr int kOut4RowHeight = 40;

QImage Picture(QSize size, int pixelRatio) {
  // At a ratio of 2 the 137 by 121 diagram gets 274 by 242 pixels; with the ratio set on the
  // image, painters still use logical coordinates.
  QImage image(size * pixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  return image;
}

}  // namespace

RoutingDiagram::RoutingDiagram(QWidget& routingPanel, int pixelRatio)
    : QWidget(&routingPanel),
      picture_(Picture(kDiagram.size(), pixelRatio)),
      pixelRatio_(pixelRatio) {
  setObjectName(QStringLiteral("Image11"));
  SetTranslated(*this, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Korvel", "Routing diagram"));
  setGeometry(kDiagram);
  // Qt then clears nothing beneath the widget, so the picture must cover all of it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoutingDiagram::Redraw(const DspSettings& settings, bool out4Shown) {
  const QRect place = kDiagram.adjusted(0, 0, 0, out4Shown ? kOut4RowHeight : 0);
  // With Out 4 the height is 121 + 40 = 161. The image is made anew only when the size changes.
  if (place.size() != size()) {
    picture_ = Picture(place.size(), pixelRatio_);
    setGeometry(place);
  }
  // The routing background is the panel's colour all over.
  picture_.fill(kWindowColour);
  QPainter painter(&picture_);
  for (const RoutingLine& line : RoutingLines(settings, out4Shown)) {
    painter.setPen(QPen(ToQColor(line.colour), kRoutingPenWidth));
    const QPointF offset = PixelCentreOffset(painter);
    painter.drawLine(QPointF(line.from.x, line.from.y) + offset,
                     QPointF(line.to.x, line.to.y) + offset);
  }
  update();
}

void RoutingDiagram::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  DrawPicturePart(painter, event->rect(), picture_);
}

}  // namespace korvel
