// What the plot costs: one band edit, the recompute after an image, the
// show-all picture.

#include <benchmark/benchmark.h>

#include "dearest_settings.h"
#include "eq/graph/graph_state.h"
#include "eq/response_curves.h"
#include "plot/graph_renderer.h"

namespace korvel {
namespace {

struct Plot {
  DspSettings settings = DearestSettings();
  GraphState state;
  ResponseCurves curves;
  GraphRenderer renderer;
  Plot() { RecomputeAfterImage(state, curves, settings); }
  GraphScene Scene() const { return {settings, curves, state}; }
};

// A drag step or a typed value: re-place the point, recompute its curve,
// redraw its channel.
void BandChange(benchmark::State& run) {
  Plot plot;
  plot.state.mode = GraphMode::Channel;
  const int band = BandIndexOf(2, 4);
  int gain = 100;
  for (auto _ : run) {
    plot.settings.bandPeqGainIndex[band] = gain = gain == 100 ? 160 : 100;
    plot.state.points[band] = BandPoint(plot.curves.Geometry(), plot.settings, band);
    plot.curves.ComputeBandCurve(band, plot.settings, plot.state.points);
    plot.renderer.RedrawChannel(2, plot.Scene());
    benchmark::DoNotOptimize(plot.renderer.Plot().constBits());
  }
}
BENCHMARK(BandChange)->Unit(benchmark::kMicrosecond);

void AllCurves(benchmark::State& run) {
  Plot plot;
  for (auto _ : run) {
    RecomputeAfterImage(plot.state, plot.curves, plot.settings);
    benchmark::DoNotOptimize(plot.curves.Curve(0).data());
  }
}
BENCHMARK(AllCurves)->Unit(benchmark::kMicrosecond);

void RedrawShowAll(benchmark::State& run) {
  Plot plot;
  for (auto _ : run) {
    plot.renderer.RedrawShowAll(plot.Scene());
    benchmark::DoNotOptimize(plot.renderer.Plot().constBits());
  }
}
BENCHMARK(RedrawShowAll)->Unit(benchmark::kMicrosecond);

// With "Out 4" checked: six curves.
void RedrawShowAllWithOut4(benchmark::State& run) {
  Plot plot;
  plot.state.visible[5] = true;
  for (auto _ : run) {
    plot.renderer.RedrawShowAll(plot.Scene());
    benchmark::DoNotOptimize(plot.renderer.Plot().constBits());
  }
}
BENCHMARK(RedrawShowAllWithOut4)->Unit(benchmark::kMicrosecond);

// The whole graph part of taking an image: every curve, then the picture.
void ImageToPicture(benchmark::State& run) {
  Plot plot;
  for (auto _ : run) {
    RecomputeAfterImage(plot.state, plot.curves, plot.settings);
    plot.renderer.RedrawShowAll(plot.Scene());
    benchmark::DoNotOptimize(plot.renderer.Plot().constBits());
  }
}
BENCHMARK(ImageToPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvel
