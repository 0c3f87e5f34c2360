#include "eq/graph_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "eq/graph_renderer.h"

namespace korvel {

GraphWidget::GraphWidget(const GraphRenderer& renderer, QWidget* parent)
    : QWidget(parent), renderer_(renderer) {
  setObjectName("Image10");
  setFixedSize(renderer.Plot().size());
  // The picture covers every pixel: nothing behind it needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), renderer_.Plot(), event->rect());
}

}  // namespace korvel
