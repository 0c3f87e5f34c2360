#pragma once

#include <string_view>

#include "measurements/measurement.h"
#include "measuring/impulse_response.h"
#include "measuring/sweep.h"
#include "model/result.h"

namespace korvel {

enum class Smoothing { None, Twelfth, Sixth, Third };

// The level of the impulse response at 1/48 octave from startHz to endHz, in
// dB (a straight wire reads 0 dB), smoothed as asked (power averaged over
// the octave fraction).
Measurement FrequencyResponse(const ImpulseResponse& ir, const SweepPlan& plan,
                              Smoothing smoothing);

// A microphone's calibration file read only up to this size.
inline constexpr std::size_t kCalibrationFileMaxBytes = 4 * 1024 * 1024;

// Frequency and dB per line; "*" and "#" lines are comments.
Result<Measurement> ParseCalibration(std::string_view text);

// Subtracts the calibration, interpolated on log frequency and held flat
// beyond its ends.
void ApplyCalibration(Measurement& response, const Measurement& calibration);

}  // namespace korvel
