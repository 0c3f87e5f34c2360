#pragma once

#include <QImage>
#include <QWidget>

#include "model/dsp_settings.h"

namespace korvel {

// Image11 between the strip's input and output buttons: which inputs feed
// Out 1 .. Out 3, and Out 4 while it is shown (the diagram then reaches down
// to its row), drawn on the routing background. It only shows;
// it does not react to the mouse.
class RoutingDiagram : public QWidget {
 public:
  // pixelRatio: how many device pixels the picture draws per logical pixel.
  RoutingDiagram(QWidget& routingPanel, int pixelRatio);

  // Starts from the routing background every time.
  void Redraw(const DspSettings& settings, bool out4Shown);

  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  int pixelRatio_;
};

}  // namespace korvel
