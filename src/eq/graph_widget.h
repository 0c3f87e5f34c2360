#pragma once

#include <QWidget>

namespace korvel {

class GraphRenderer;

// The response plot on screen (Image10): shows the renderer's current
// picture at its own size. Call update() after each redraw.
class GraphWidget : public QWidget {
 public:
  explicit GraphWidget(const GraphRenderer& renderer, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const GraphRenderer& renderer_;
};

}  // namespace korvel
