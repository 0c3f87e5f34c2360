#pragma once

#include <string>

#include "measurements/measurement.h"
#include "measuring/frequency_response.h"
#include "measuring/sweep.h"

namespace korvel {

// How a measurement was made, for its file's header.
struct MeasurementOrigin {
  std::string output = {};
  SweepPlan plan;
  int averages = 1;
  Smoothing smoothing = Smoothing::None;
  std::string playback = {}, capture = {}, calibrationFile = {};
  std::string when = {};
};

// Text the measurement parser reads back: "*" header lines saying how it
// was made, then frequency and level per line.
std::string MeasurementExport(const Measurement& response, const MeasurementOrigin& origin);

}  // namespace korvel
