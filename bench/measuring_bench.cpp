// What a measurement costs once its sweeps are recorded: a 5 s sweep and
// its tail turned into the impulse response, the frequency response and
// the arrival.

#include <benchmark/benchmark.h>

#include "measuring/arrival.h"
#include "measuring/frequency_response.h"
#include "measuring/synthetic_room.h"

namespace korvel {
namespace {

std::vector<float> WooferRecording(const SweepPlan& plan) {
  return Recorded(plan, {.delaySamples = 1440.3,
                         .filters = {Biquad::Peaking(80, 6, 4), Biquad::LowPass(2000)},
                         .noiseRms = 1e-4});
}

void SweepToResponse(benchmark::State& run) {
  const SweepPlan plan = ShortPlan(5);
  const std::vector<std::vector<float>> takes = {WooferRecording(plan)};
  for (auto _ : run) {
    const auto ir = Deconvolve(plan, takes);
    if (!ir) run.SkipWithError(ir.failure().reason.c_str());
    const Measurement response = FrequencyResponse(*ir, plan, Smoothing::Sixth);
    benchmark::DoNotOptimize(response.levels.data());
  }
}
BENCHMARK(SweepToResponse)->Unit(benchmark::kMillisecond);

void ArrivalOfAResponse(benchmark::State& run) {
  const SweepPlan plan = ShortPlan(5);
  const auto ir = Deconvolve(plan, {WooferRecording(plan)});
  for (auto _ : run) benchmark::DoNotOptimize(ArrivalMs(*ir));
}
BENCHMARK(ArrivalOfAResponse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
