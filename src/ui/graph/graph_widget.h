#pragma once

#include <QWidget>

namespace korvel {

class GraphRenderer;

// What the plot's mouse does beyond showing the picture (the editor window
// drags points with it). Positions are plot pixels; any button counts.
class GraphMouseHandler {
 public:
  virtual ~GraphMouseHandler() = default;
  virtual void Press(QPoint position) = 0;
  virtual void Move(QPoint position) = 0;
  virtual void Release() = 0;
  // The pointer's shape at the position after the event.
  virtual Qt::CursorShape CursorAt(QPoint position) const = 0;
};

// The response plot on screen (Image10): shows the renderer's current
// picture at its own size. Call update() after each redraw.
class GraphWidget : public QWidget {
 public:
  explicit GraphWidget(const GraphRenderer& renderer, QWidget* parent = nullptr);

  // Also hands it the moves without a button, for the pointer's shape.
  void SetMouseHandler(GraphMouseHandler* handler);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowCursor(QPoint position);

  const GraphRenderer& renderer_;
  GraphMouseHandler* mouse_ = nullptr;
};

}  // namespace korvel
