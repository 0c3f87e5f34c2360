#pragma once

#include <vector>

#include "measuring/sweep.h"
#include "model/result.h"

namespace korvel {

struct ImpulseResponse {
  int sampleRate = 48000;
  std::vector<double> samples;  // sample 0 = the first played frame's time
  // The band measured: the response is exact within it.
  double lowHz = 20, highHz = 20000;
};

// `takes`: each sweep's recording of one capture channel (same length, at
// least the sweep and its tail), averaged first. The response is
// band-limited to the swept band; a straight wire gives a unit impulse.
// Failures carry a RecordingFault as their code.
Result<ImpulseResponse> Deconvolve(const SweepPlan& plan,
                                   const std::vector<std::vector<float>>& takes);

}  // namespace korvel
