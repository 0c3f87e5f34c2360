// The automatic correction: eight bands over 20 Hz - 20 kHz on each room
// measurement of the samples, with what it reaches beside the continuous
// optimum and that optimum merely rounded to the tables (the counters, dB).

#include <benchmark/benchmark.h>

#include "fitting/channel_fit.h"
#include "fitting/continuous_fit.h"
#include "fitting/fit_problem.h"
#include "fitting/table_search.h"
#include "measurements/measurement_file.h"
#include "support/sample_files.h"

namespace korvel {
namespace {

constexpr int kOut1 = 2;
const char* const kSamples[] = {"room-measurement.txt", "woofer-nearfield.frd"};

void FitEightBands(benchmark::State& run) {
  const char* name = kSamples[run.range(0)];
  run.SetLabel(name);
  const auto measurement = ParseMeasurement(SampleText(name));
  if (!measurement) return run.SkipWithError(measurement.failure().reason.c_str());
  FitRequest request;
  request.channel = kOut1;
  request.positions = {*measurement};
  const DspSettings settings;
  Result<ChannelFit> fit = Failure{};
  for (auto _ : run) {
    fit = FitChannel(request, settings);
    benchmark::DoNotOptimize(fit);
  }
  if (!fit) return run.SkipWithError(fit.failure().reason.c_str());

  // Side by side: the continuous optimum (the continuous stage refined at
  // length from the fit's own answer as well, whichever is lower) and it
  // rounded to the nearest table entries.
  const FitProblem problem = *MakeFitProblem(request, settings);
  const std::vector<ContinuousBand> continuous = ContinuousFit(problem, kBandsPerChannel);
  double optimum = FitError(problem.offsets, BandLevels(problem, continuous));
  std::vector<ContinuousBand> start;
  for (const FittedBand& band : fit->bands)
    start.push_back(DrawnBand(problem.geometry, band.value));
  const std::vector<double> none(problem.Size(), 0.0);
  const std::vector<double> refined =
      BandLevels(problem, RefineContinuous(problem, none, start, 2000));
  if (WithinSummedBoost(problem, refined))
    optimum = std::min(optimum, FitError(problem.offsets, refined));
  std::vector<TableBand> rounded;
  for (const ContinuousBand& band : continuous)
    rounded.push_back(NearestTableBand(band, problem.limits));
  run.counters["before_dB"] = fit->rmsBeforeDb;
  run.counters["continuous_dB"] = optimum;
  run.counters["rounded_dB"] = TableError(problem, rounded);
  run.counters["fit_dB"] = fit->rmsAfterDb;
  run.counters["gap_dB"] = fit->rmsAfterDb - optimum;
}
BENCHMARK(FitEightBands)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
