#pragma once

#include <cstddef>
#include <vector>

#include "model/result.h"

namespace korvel {

// What one sweep plays: an exponential (log) sine sweep over the measured
// band, its peak at levelDb dBFS.
struct SweepPlan {
  int sampleRate = 48000;
  double startHz = 20, endHz = 20000;
  double seconds = 5;    // 1..10
  double levelDb = -20;  // dBFS of the sweep's peak; above kLoudLevelDb only after a question
};
inline constexpr double kLoudLevelDb = -6;

// The limits of a plan, in words.
Result<> CheckSweepPlan(const SweepPlan& plan);

// The frequencies the sweep actually covers: a little beyond the measured
// band at both ends, where it fades in and out, so that the fades leave the
// band itself untouched.
struct SweptBand {
  double lowHz = 0, highHz = 0;
};
SweptBand SweptBandOf(const SweepPlan& plan);

// seconds * sampleRate samples, exponential, faded in below startHz and out
// above endHz. The plan must pass CheckSweepPlan.
std::vector<float> MakeSweep(const SweepPlan& plan);

// What to record after the sweep ends: the room's decay and the sound
// card's constant offset between playing and recording.
std::size_t SweepTailFrames(const SweepPlan& plan);

}  // namespace korvel
