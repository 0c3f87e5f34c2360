#pragma once

#include <vector>

#include "model/dsp_settings.h"

namespace korvel {

inline constexpr double kSpeedOfSoundMps = 343;

struct Arrival {
  int channel;
  double arrivalMs;
};

struct DelayProposal {
  int channel;
  double arrivalMs;
  double distanceM;      // arrivalMs at 343 m/s
  int currentSteps;      // the channel's delay now, in kDelayStepMs steps
  int proposedSteps;     // makes it arrive with the latest
  bool clamped = false;  // the processor's delay range cut the proposal short
};

// The latest arrival keeps its delay; each other gets its delay plus the
// difference, to the nearest step, within the processor's range.
std::vector<DelayProposal> ProposeDelays(const std::vector<Arrival>& arrivals,
                                         const DspSettings& settings);

}  // namespace korvel
