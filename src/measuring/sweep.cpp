/*
 * Checks a sweep's plan and generates the samples to play from it. CheckSweepPlan comes first, as
 * the other functions rely on its ranges without testing them. SweptBandOf widens the measured
 * band, MakeSweep fits its fades into that margin, and SweepTailFrames gives the recording time to
 * add afterwards.
 */
#include "measuring/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "measuring/recording_fault.h"

namespace korvel {

namespace {

// The sweep starts a third of an octave below the band and ends a sixth
// above it (or just below the Nyquist frequency): the fades lie there.
constexpr double kLowMarginOctaves = 1.0 / 3;
constexpr double kHighMarginOctaves = 1.0 / 6;
// Must stay above the 0.45 that CheckSweepPlan allows endHz, or the fade-out could have no length.
// At 44100 Hz with endHz 20000 this limit applies: 20947.5 Hz, not 22449.
constexpr double kHighestFraction = 0.475;  // of the sample rate
constexpr double kTailSeconds = 0.5;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// False for NaN too, so a plan holding one is refused.
bool Within(double value, double low, double high) { return value >= low && value <= high; }

Failure PlanFailure(std::string reason) {
  return Failure{static_cast<int>(RecordingFault::BadPlan), std::move(reason)};
}

}  // namespace

Result<> CheckSweepPlan(const SweepPlan& plan) {
  if (!Within(plan.sampleRate, 8000, 192000)) {
    return PlanFailure("The sample rate must be 8000 to 192000 Hz, not " +
                       std::to_string(plan.sampleRate) + " Hz.");
  }
  // Depends on the sample rate, hence checked after it. Half of it as the limit for startHz leaves
  // room for the octave required above.
  const double highest = 0.45 * plan.sampleRate;
  if (!Within(plan.startHz, 10, highest / 2) || !Within(plan.endHz, 2 * plan.startHz, highest)) {
    return PlanFailure(
        "The sweep must run from 10 Hz or above to at least an octave higher, at "
        "most " +
        Number(highest) + " Hz, not " + Number(plan.startHz) + " to " + Number(plan.endHz) +
        " Hz.");
  }
  if (!Within(plan.seconds, 1, 10)) {
    return PlanFailure("The sweep's length must be 1 to 10 s, not " + Number(plan.seconds) + " s.");
  }
  if (!Within(plan.levelDb, -60, 0)) {
    return PlanFailure("The sweep's level must be -60 to 0 dBFS, not " + Number(plan.levelDb) +
                       " dBFS.");
  }
  return {};
}

SweptBand SweptBandOf(const SweepPlan& plan) {
  return {plan.startHz * std::exp2(-kLowMarginOctaves),
          std::min(plan.endHz * std::exp2(kHighMarginOctaves), kHighestFraction * plan.sampleRate)};
}

std::vector<float> MakeSweep(const SweepPlan& plan) {
  const SweptBand band = SweptBandOf(plan);
  const double rate = plan.sampleRate;
  const auto frames = static_cast<std::size_t>(std::lround(plan.seconds * rate));
  // Taken back from the rounded frame count, so that the frequency reaches highHz exactly where
  // the samples end.
  const double seconds = static_cast<double>(frames) / rate;
  // Instantaneous frequency low * exp(t / rate_constant): equal time per octave.
  const double octaveTime = seconds / std::log(band.highHz / band.lowHz);
  // Solves the frequency law for the time it passes startHz. With the default plan octaveTime is
  // about 0.689 s, the fade-in ends near 0.159 s and the fade-out starts near 4.920 s.
  const double fadeInEnd = octaveTime * std::log(plan.startHz / band.lowHz);
  const double fadeOutStart = octaveTime * std::log(plan.endHz / band.lowHz);
  const double amplitude = std::pow(10.0, plan.levelDb / 20);
  std::vector<float> sweep(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The integral of the instantaneous frequency, zero at t = 0; expm1 keeps its precision while
    // t is small.
    const double phase =
        2 * std::numbers::pi * band.lowHz * octaveTime * std::expm1(t / octaveTime);
    double gain = 1;
    if (t < fadeInEnd) {
      gain = 0.5 * (1 - std::cos(std::numbers::pi * t / fadeInEnd));
    } else if (t > fadeOutStart) {
      gain = 0.5 * (1 + std::cos(std::numbers::pi * (t - fadeOutStart) / (seconds - fadeOutStart)));
    }
    sweep[i] = static_cast<float>(amplitude * gain * std::sin(phase));
  }
  return sweep;
}

// 24000 frames at 48000 Hz. Deconvolve also takes this as the length of the response it returns.
std::size_t SweepTailFrames(const SweepPlan& plan) {
  return static_cast<std::size_t>(std::lround(kTailSeconds * plan.sampleRate));
}

}  // namespace korvel
