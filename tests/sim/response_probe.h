#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

#include "eq/biquad_section.h"

namespace korvel::sim {

// |H(f)|^2 in dB of an impulse response taken at `rate`.
inline double ResponseDb(std::span<const double> impulse, double frequency, double rate) {
  const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi * frequency / rate);
  std::complex<double> phasor = 1;
  std::complex<double> sum = 0;
  for (std::size_t n = 0; n < impulse.size(); ++n) {
    sum += impulse[n] * phasor;
    phasor *= step;
    if (n % 1024 == 0) phasor /= std::abs(phasor);
  }
  return 10 * std::log10(std::norm(sum));
}

// The level the drawn curves stand for, in decibels: the sections' power
// ratios at the drawing's angle, and a gain.
inline double SectionsDb(std::span<const BiquadSection> sections, double frequency,
                         double gainDb = 0) {
  double power = 1;
  for (const BiquadSection& s : sections)
    power *= SectionPowerRatio(s, FilterEvaluationAngle(frequency));
  return 10 * std::log10(power) + gainDb;
}

// 30 Hz to 20 kHz in sixths of an octave.
inline std::vector<double> ProbeFrequencies(double low = 30, double high = 20000) {
  std::vector<double> frequencies;
  for (double f = low; f <= high; f *= std::pow(2.0, 1.0 / 6)) frequencies.push_back(f);
  return frequencies;
}

}  // namespace korvel::sim
