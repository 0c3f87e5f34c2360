#pragma once

#include <QFrame>
#include <string_view>

#include "plot/graph_renderer.h"

namespace korvel {

class GraphWidget;
class MeasurementKey;

// Panel25: the black panel with the response plot Image10 and the caption
// AALabel56 over it.
class GraphPanel {
 public:
  // Shows the renderer's pictures, made by the window beforehand so that
  // its first picture can be drawn on a thread while the window is made.
  GraphPanel(QWidget& window, GraphRenderer& renderer);
  ~GraphPanel();

  QFrame& panel() { return panel_; }
  const GraphRenderer& renderer() const { return renderer_; }
  GraphWidget& plot() { return *plot_; }

  void RedrawChannel(int channel, const GraphScene& scene);
  void RedrawShowAll(const GraphScene& scene);
  void SetCaption(std::string_view caption);

 private:
  QFrame& panel_;
  GraphRenderer& renderer_;
  GraphWidget* plot_;
  MeasurementKey* key_;
};

}  // namespace korvel
