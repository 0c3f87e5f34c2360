#include "eq/graph_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "eq/graph_renderer.h"
#include "eq/pixel_ratio.h"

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
  DrawPicturePart(painter, event->rect(), renderer_.Plot());
}

}  // namespace korvel
