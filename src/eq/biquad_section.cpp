/*
 * Evaluates a second-order section's level on the unit circle. PhasorsOf prepares the cosines and
 * sines once, so that AddSectionLevels can reuse them for several sections; adding levels matches
 * multiplying the magnitudes of cascaded sections.
 */
#include "eq/biquad_section.h"

#include <cmath>

namespace korvel {

namespace {
const double kLn101 = std::log(101.0);

// The section with a1, a2, b0, b1, b2 divided by a0.
struct NormalisedSection {
  double a1, a2, b0, b1, b2;
  // Needs a nonzero a0.
  explicit NormalisedSection(const BiquadSection& s)
      : a1(s.a1 / s.a0), a2(s.a2 / s.a0), b0(s.b0 / s.a0), b1(s.b1 / s.a0), b2(s.b2 / s.a0) {}

  double LevelAt(const UnitPhasor& p) const {
    // Numerator and denominator are both multiplied by e^(jw), which leaves their ratio unchanged
    // and needs only the cosine and sine of w, not of 2w.
    const double dRe = p.cosine + a1 + a2 * p.cosine;
    const double dIm = p.sine - a2 * p.sine;
    const double nRe = b0 * p.cosine + b1 + b2 * p.cosine;
    const double nIm = b0 * p.sine - b2 * p.sine;
    const double magnitude = std::sqrt((nRe * nRe + nIm * nIm) / (dRe * dRe + dIm * dIm));
    // A magnitude of 2 gives about 6.008, against 6.021 in exact decibels.
    return 40.0 * std::log(magnitude) / kLn101;
  }
};
}  // namespace

std::vector<UnitPhasor> PhasorsOf(std::span<const double> angles) {
  std::vector<UnitPhasor> phasors;
  phasors.reserve(angles.size());
  for (double w : angles) phasors.push_back({std::cos(w), std::sin(w)});
  return phasors;
}

double SectionLevel(const BiquadSection& section, double angle) {
  return NormalisedSection(section).LevelAt({std::cos(angle), std::sin(angle)});
}

void AddSectionLevels(const BiquadSection& section, std::span<const UnitPhasor> phasors,
                      std::span<double> levels) {
  if (section.IsUnity()) return;
  const NormalisedSection normalised(section);
  // levels must be at least as long as phasors.
  for (std::size_t i = 0; i < phasors.size(); ++i) levels[i] += normalised.LevelAt(phasors[i]);
}

}  // namespace korvel
