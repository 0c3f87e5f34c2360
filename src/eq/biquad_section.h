#pragma once

#include <span>
#include <vector>

namespace korvel {

// The processor runs every filter as second-order sections at 96 kHz; the
// program imitates it to draw the response.
inline constexpr double kSampleRate = 96000.0;

// Corner angle per Hz: 2 pi / 96000 to the seven digits the processor's
// designs use.
inline constexpr double kCornerFactor = 6.544985e-05;

// The angle at which each kind of curve is evaluated. Peaking bands take pi
// as 3.141592; shelves and crossovers take it in full.
constexpr double PeakingEvaluationAngle(double frequency) {
  return 2 * 3.141592 * frequency / kSampleRate;
}
constexpr double FilterEvaluationAngle(double frequency) {
  return 6.283185307179586 * frequency / kSampleRate;
}

// One section's coefficients, before division by a0.
struct BiquadSection {
  double a0 = 1, a1 = 0, a2 = 0, b0 = 1, b1 = 0, b2 = 0;

  bool IsUnity() const { return a0 == 1 && a1 == 0 && a2 == 0 && b0 == 1 && b1 == 0 && b2 == 0; }
};

// cos and sin of each column's evaluation angle, computed once, in two
// arrays so that a section's loop over the columns runs in vector registers.
struct ColumnPhasors {
  std::vector<double> cosine;
  std::vector<double> sine;
};

ColumnPhasors PhasorsOf(std::span<const double> angles);

// |H|^2 of the section at the angle: what the drawn level is the logarithm of.
double SectionPowerRatio(const BiquadSection& section, double angle);

// Level in dB-like units: 40 / ln 101 per neper, 0.2 % below the exact
// decibel scale, as the processor's own display draws it (+6 dB peaks at
// +5.987).
double SectionLevel(const BiquadSection& section, double angle);

// Sets levels[i] to the sum of the sections' levels at phasor i. The
// sections' power ratios are multiplied and the logarithm taken once per
// column; unity sections cost nothing, and none at all leaves exactly 0.
void SetSectionsLevels(std::span<const BiquadSection> sections, const ColumnPhasors& phasors,
                       std::span<double> levels);

}  // namespace korvel
