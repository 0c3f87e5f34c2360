#pragma once

#include <array>
#include <optional>
#include <vector>

#include "measurements/measurement.h"
#include "model/dsp_settings.h"

namespace korvel {

// What the fitted bands may do.
struct FitLimits {
  double maxBoostDb = 6.0;  // per band, and the free bands' sum at any column
  double maxQ = 10.0;
  bool shelves = false;  // low and high shelves besides peaking bands
};

// Hz, both ends included.
struct FrequencyRange {
  double low = 0;
  double high = 0;
};

inline constexpr FrequencyRange kAudibleRange = {20.0, 20000.0};

// One channel's correction: its measurement (several positions are averaged),
// what it should become, where, and which bands may change.
struct FitRequest {
  int channel = 0;
  std::vector<Measurement> positions;
  std::optional<Measurement> target;  // flat when there is none
  // The range's ends in Hz; an end not given is the audible range's, cut to
  // what every position covers.
  std::optional<double> low, high;
  std::array<bool, kBandsPerChannel> freeBands = {true, true, true, true, true, true, true, true};
  FitLimits limits;
};

}  // namespace korvel
