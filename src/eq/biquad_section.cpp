#include "eq/biquad_section.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {
// 40 / ln 101 per neper of magnitude is 20 / ln 101 per neper of power.
const double kLevelPerPowerNeper = 20.0 / std::log(101.0);

// The section with a1, a2, b0, b1, b2 divided by a0.
struct NormalisedSection {
  double a1, a2, b0, b1, b2;
  // Needs a nonzero a0.
  explicit NormalisedSection(const BiquadSection& s)
      : a1(s.a1 / s.a0), a2(s.a2 / s.a0), b0(s.b0 / s.a0), b1(s.b1 / s.a0), b2(s.b2 / s.a0) {}

  // |H|^2 at the phasor. Each term keeps the order of operations the levels
  // were first computed with: near a crossover's zero the numerator cancels,
  // and another order would move the deepest levels by more than 1e-9 dB.
  double PowerRatioAt(double cosine, double sine) const {
    const double dRe = cosine + a1 + a2 * cosine;
    const double dIm = sine - a2 * sine;
    const double nRe = b0 * cosine + b1 + b2 * cosine;
    const double nIm = b0 * sine - b2 * sine;
    return (nRe * nRe + nIm * nIm) / (dRe * dRe + dIm * dIm);
  }
};
}  // namespace

ColumnPhasors PhasorsOf(std::span<const double> angles) {
  ColumnPhasors phasors;
  phasors.cosine.reserve(angles.size());
  phasors.sine.reserve(angles.size());
  for (double w : angles) {
    phasors.cosine.push_back(std::cos(w));
    phasors.sine.push_back(std::sin(w));
  }
  return phasors;
}

double SectionPowerRatio(const BiquadSection& section, double angle) {
  return NormalisedSection(section).PowerRatioAt(std::cos(angle), std::sin(angle));
}

double SectionLevel(const BiquadSection& section, double angle) {
  return kLevelPerPowerNeper * std::log(SectionPowerRatio(section, angle));
}

void SetSectionsLevels(std::span<const BiquadSection> sections, const ColumnPhasors& phasors,
                       std::span<double> levels) {
  const std::size_t columns = levels.size();
  const double* cosine = phasors.cosine.data();
  const double* sine = phasors.sine.data();
  double* level = levels.data();
  bool flat = true;
  for (const BiquadSection& section : sections) {
    if (section.IsUnity()) continue;
    const NormalisedSection s(section);
    if (flat) {
      for (std::size_t i = 0; i < columns; ++i) level[i] = s.PowerRatioAt(cosine[i], sine[i]);
    } else {
      for (std::size_t i = 0; i < columns; ++i) level[i] *= s.PowerRatioAt(cosine[i], sine[i]);
    }
    flat = false;
  }
  if (flat) {
    std::fill(levels.begin(), levels.end(), 0.0);
    return;
  }
  for (std::size_t i = 0; i < columns; ++i) level[i] = kLevelPerPowerNeper * std::log(level[i]);
}

}  // namespace korvel
