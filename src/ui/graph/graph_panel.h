#pragma once

#include <QFrame>
#include <memory>
#include <string_view>

#include "plot/graph_renderer.h"

namespace korvel {

class GraphWidget;
class MeasurementKey;

// Panel25: the black panel with the response plot Image10 and the caption
// AALabel56 over it.
class GraphPanel {
 public:
  // pixelRatio: how many device pixels the plot draws per logical pixel.
  GraphPanel(QWidget& window, int pixelRatio);
  ~GraphPanel();

  QFrame& panel() { return panel_; }
  const GraphRenderer& renderer() const { return *renderer_; }
  GraphWidget& plot() { return *plot_; }

  void RedrawChannel(int channel, const GraphScene& scene);
  void RedrawShowAll(const GraphScene& scene);
  void SetCaption(std::string_view caption);

 private:
  QFrame& panel_;
  std::unique_ptr<GraphRenderer> renderer_;
  GraphWidget* plot_;
  MeasurementKey* key_;
};

}  // namespace korvel
