// What korvel-sim's sound costs on the sound card's thread: one 10 ms block
// through all six channels, every band and crossover in use, and the
// three-way room; and a settings change taken at a block's start.

#include <benchmark/benchmark.h>

#include <vector>

#include "model/value_lists.h"
#include "sim/simulated_sound.h"

namespace korvel::sim {
namespace {

constexpr std::size_t kBlock = 480;

DspSettings Busy() {
  DspSettings s;
  for (int c = 0; c < kChannelCount; ++c) {
    s.hpfFreqIndex[c] = 40;
    s.hpfType[c] = kLinkwitzRiley48;
    s.lpfFreqIndex[c] = 200;
    s.lpfType[c] = kBessel48;
    for (int n = 0; n < kBandsPerChannel; ++n) s.SetActiveBandGain(BandIndexOf(c, n), 100 + n);
  }
  return s;
}

Room ThreeWay() {
  auto room = LoadRoom(KORVEL_ROOMS "/three-way.json");
  return room ? *room : StraightRoom();
}

void SimulatedSoundBlock(benchmark::State& run) {
  SimulatedSound sound(ThreeWay(), 2, 2);
  sound.mailbox().Post(Busy());
  std::vector<float> in(2 * kBlock, 0.1f), out(2 * kBlock);
  for (auto _ : run) {
    sound.Process(in.data(), out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(SimulatedSoundBlock)->Unit(benchmark::kMicrosecond);

// Every channel's filters designed anew, as when a whole image arrives.
void SimulatedSoundBlockAfterAChange(benchmark::State& run) {
  SimulatedSound sound(ThreeWay(), 2, 2);
  DspSettings settings = Busy();
  std::vector<float> in(2 * kBlock, 0.1f), out(2 * kBlock);
  for (auto _ : run) {
    for (int c = 0; c < kChannelCount; ++c) settings.hpfFreqIndex[c] ^= 1;
    sound.mailbox().Post(settings);
    sound.Process(in.data(), out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(SimulatedSoundBlockAfterAChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvel::sim
