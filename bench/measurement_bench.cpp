// What a measurement costs: reading a large file into the plot's columns,
// and the show-all picture with a measurement under every channel.

#include <benchmark/benchmark.h>

#include "dearest_settings.h"
#include "measurement_text.h"
#include "plot/graph_renderer.h"

namespace korvel {
namespace {

// From the file's text to the normalised level at every column.
void LoadMeasurement(benchmark::State& run) {
  const std::string text = MeasurementText(static_cast<int>(run.range(0)));
  for (auto _ : run) {
    const auto measurement = ParseMeasurement(text);
    if (!measurement) run.SkipWithError(measurement.failure().reason.c_str());
    benchmark::DoNotOptimize(MeasuredColumnLevels(kGraphGeometry, *measurement).data());
  }
}
BENCHMARK(LoadMeasurement)->Arg(20000)->Unit(benchmark::kMillisecond);

// Every channel measured; the five shown draw their measurement, it plus
// the EQ and their curve.
void RedrawShowAllMeasured(benchmark::State& run) {
  const DspSettings settings = DearestSettings();
  GraphState state;
  ResponseCurves curves;
  GraphRenderer renderer;
  RecomputeAfterImage(state, curves, settings);
  for (auto& measured : state.measured) measured = MeasuredColumns(2000);
  for (auto _ : run) {
    renderer.RedrawShowAll({settings, curves, state});
    benchmark::DoNotOptimize(renderer.Plot().constBits());
  }
  if (!renderer.DrewMeasurement()) run.SkipWithError("no measurement was drawn");
}
BENCHMARK(RedrawShowAllMeasured)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvel
