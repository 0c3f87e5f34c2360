#include "ui/graph/graph_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "plot/graph_renderer.h"
#include "plot/pixel_ratio.h"

namespace korvel {

GraphWidget::GraphWidget(const GraphRenderer& renderer, QWidget* parent)
    : QWidget(parent), renderer_(renderer) {
  setObjectName("Image10");
  setFixedSize(renderer.LogicalSize());
  // The picture covers every pixel: nothing behind it needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphWidget::SetMouseHandler(GraphMouseHandler* handler) {
  mouse_ = handler;
  setMouseTracking(handler != nullptr);
}

bool GraphWidget::event(QEvent* event) {
  // A box opened or another window took the mouse, or the plot hid: the
  // release of a press in progress will never come here.
  const QEvent::Type type = event->type();
  if (mouse_ && (type == QEvent::WindowDeactivate || type == QEvent::Hide)) mouse_->Release();
  return QWidget::event(event);
}

void GraphWidget::mousePressEvent(QMouseEvent* event) {
  if (!mouse_) return;
  mouse_->Press(event->position().toPoint());
  ShowCursor(event->position().toPoint());
}

void GraphWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!mouse_) return;
  // No button held: a release this widget never saw (another window took
  // the mouse) ends what the press began.
  if (event->buttons() == Qt::NoButton) {
    mouse_->Release();
  } else {
    mouse_->Move(event->position().toPoint());
  }
  ShowCursor(event->position().toPoint());
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!mouse_) return;
  mouse_->Release();
  ShowCursor(event->position().toPoint());
}

void GraphWidget::ShowCursor(QPoint position) {
  const Qt::CursorShape shape = mouse_->CursorAt(position);
  if (cursor().shape() != shape) setCursor(shape);
}

void GraphWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  DrawPicturePart(painter, event->rect(), renderer_.Plot());
}

}  // namespace korvel
