#pragma once

#include "editing/editing_session.h"
#include "editing/recording_view.h"
#include "plot/graph_renderer.h"
#include "ui/graph/graph_widget.h"

namespace korvel {

// The plot as the main window draws it: each redraw the session asks for
// is rendered and shown on the graph widget, and recorded.
class RenderingView : public RecordingView {
 public:
  GraphRenderer renderer;
  GraphWidget graph{renderer};
  EditingSession* session = nullptr;

  void RedrawChannel(int channel) override {
    RecordingView::RedrawChannel(channel);
    renderer.RedrawChannel(channel, Scene());
    graph.update();
  }
  void RedrawShowAll() override {
    RecordingView::RedrawShowAll();
    renderer.RedrawShowAll(Scene());
    graph.update();
  }
  QRgb Pixel(int x, int y) const { return renderer.Plot().pixel(x, y) & 0xffffff; }

 private:
  GraphScene Scene() const { return {session->settings(), session->curves(), session->graph()}; }
};

}  // namespace korvel
