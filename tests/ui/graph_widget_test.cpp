/*
 * Checks that the widget paints its renderer's picture pixel for pixel, before and after a redraw,
 * and that doubling the resolution leaves its size alone.
 */
#include "ui/graph/graph_widget.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "plot/graph_renderer.h"
#include "support/qt_application.h"

namespace korvel {
namespace {

TEST(GraphWidget, ShowsTheRenderersPictureAsImage10) {
  EnsureQtApplication<QApplication>();
  DspSettings settings;
  settings.gainIndex[2] = 200;
  GraphState state;
  ResponseCurves curves;
  GraphRenderer renderer;
  QWidget window;
  // The parent window owns and deletes the widget.
  GraphWidget* graph = new GraphWidget(renderer, &window);
  EXPECT_EQ(window.findChild<GraphWidget*>("Image10"), graph);
  EXPECT_EQ(graph->size(), QSize(937, 249));

  // QImage compares unequal when the formats differ, so the grabbed picture is first brought to
  // the plot's RGB32.
  EXPECT_EQ(graph->grab().toImage().convertToFormat(QImage::Format_RGB32), renderer.Plot());
  RecomputeAfterImage(state, curves, settings);
  renderer.RedrawShowAll({settings, curves, state});
  graph->update();
  EXPECT_EQ(graph->grab().toImage().convertToFormat(QImage::Format_RGB32), renderer.Plot());
}

TEST(GraphWidget, KeepsItsSizeAtTwiceTheResolution) {
  EnsureQtApplication<QApplication>();
  GraphRenderer renderer(kGraphGeometry, 2);
  GraphWidget graph(renderer);
  EXPECT_EQ(graph.size(), QSize(937, 249));
}

}  // namespace
}  // namespace korvel
