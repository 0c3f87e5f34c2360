// What one step of dragging a point costs, from the mouse move event to
// the repainted plot: the snap, the band's curve, the channel's picture,
// the two fields of the editor window and the paint of the widget.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "clock/virtual_clock.h"
#include "dearest_settings.h"
#include "measurement_text.h"
#include "ui/editor_window/editor_window.h"
#include "ui/kit/dialogs.h"
#include "ui/rendering_view.h"

namespace korvel {
namespace {

// Counts the paints of the plot, to be sure each step ends painted.
struct PaintCounter : QObject {
  std::int64_t count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
};

// measured: with a measurement under the dragged channel's curve.
void DragStep(benchmark::State& run, bool measured) {
  DspSettings settings = DearestSettings();
  VirtualClock clock;
  RenderingView view;
  SettingsEditor editor(settings);
  EditingSession session(editor, view);
  view.session = &session;
  QtDialogs dialogs;  // asked nothing
  EditorWindow window(session, clock, dialogs);
  window.AttachGraph(view.graph);
  session.RecomputeGraph();
  view.graph.show();
  constexpr int kOut1 = 2;
  if (measured) session.SetMeasurement(kOut1, *ParseMeasurement(MeasurementText(2000)), "m.txt");
  window.OpenChannelPage(kOut1);
  QApplication::processEvents();

  const int band = BandIndexOf(kOut1, 4);  // a peaking band
  const GraphPoint point = session.graph().points[band];
  const auto send = [&](QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, view.graph.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view.graph, &event);
  };
  send(QEvent::MouseButtonPress, {point.x, point.y});
  // Each step moves the point to another frequency and gain.
  const QPoint steps[] = {{point.x + 40, point.y - 30}, {point.x - 40, point.y + 30}};
  int step = 0;
  PaintCounter paints;
  view.graph.installEventFilter(&paints);
  for (auto _ : run) {
    send(QEvent::MouseMove, steps[step ^= 1]);
    QApplication::processEvents();  // the paint
    view.calls.clear();
  }
  if (paints.count != run.iterations() || view.graph.cursor().shape() != Qt::ClosedHandCursor) {
    run.SkipWithError("a step did not drag the point and repaint the plot");
  }
}
BENCHMARK_CAPTURE(DragStep, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragStep, measured, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvel
