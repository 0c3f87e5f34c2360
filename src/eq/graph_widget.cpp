#include "eq/graph_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "eq/graph_renderer.h"

namespace korvel {

GraphWidget::GraphWidget(const GraphRenderer& renderer, QWidget* parent)
    : QWidget(parent), renderer_(renderer) {
  setObjectName("Image10");
  setFixedSize(renderer.LogicalSize());
  // The picture covers every pixel: nothing behind it needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage& plot = renderer_.Plot();
  const qreal ratio = plot.devicePixelRatio();
  const QRect source(event->rect().topLeft() * ratio, event->rect().size() * ratio);
  painter.drawImage(event->rect(), plot, source);
}

}  // namespace korvel
