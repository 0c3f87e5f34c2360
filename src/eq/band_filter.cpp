#include "eq/band_filter.h"

#include <cmath>

namespace korvel {

namespace {

BiquadSection PeakingSection(double f0, double gain, double q) {
  const double w0 = f0 * kCornerFactor;
  const double a = std::pow(10.0, gain / 40.0);
  const double octaves = std::asinh(1.0 / (2.0 * q)) / 0.34657359;
  // The processor's design uses ln 2 here where the textbook has ln 2 / 2:
  // its bands are about twice as wide as their Q says.
  const double alpha = std::sin(w0) * std::sinh(0.69314718 * octaves * w0 / std::sin(w0));
  const double c = -2.0 * std::cos(w0);
  return {1 + alpha / a, c, 1 - alpha / a, 1 + alpha * a, c, 1 - alpha * a};
}

BiquadSection ShelfSection(bool low, double f0, double gain) {
  if (gain == 0.0) return {};
  // The drawn corner of a low shelf lies 1.27 times above, that of a high
  // shelf 1.3 times below the band frequency.
  const double w0 = f0 * kCornerFactor * (low ? 1.2727272727 : 0.76923076923);
  const double a = std::pow(10.0, gain / 40.0);
  const double alpha = std::sin(w0) / 2.0 * std::sqrt((a + 1.0 / a) * (1.0 / 1.3 - 1.0) + 2.0);
  const double cw = std::cos(w0);
  const double twoRootAAlpha = 2.0 * std::sqrt(a) * alpha;
  if (low) {
    return {(a + 1) + (a - 1) * cw + twoRootAAlpha, -2 * ((a - 1) + (a + 1) * cw),
            (a + 1) + (a - 1) * cw - twoRootAAlpha, a * ((a + 1) - (a - 1) * cw + twoRootAAlpha),
            2 * a * ((a - 1) - (a + 1) * cw),       a * ((a + 1) - (a - 1) * cw - twoRootAAlpha)};
  }
  return {(a + 1) - (a - 1) * cw + twoRootAAlpha, 2 * ((a - 1) - (a + 1) * cw),
          (a + 1) - (a - 1) * cw - twoRootAAlpha, a * ((a + 1) + (a - 1) * cw + twoRootAAlpha),
          -2 * a * ((a - 1) + (a + 1) * cw),      a * ((a + 1) + (a - 1) * cw - twoRootAAlpha)};
}

}  // namespace

BiquadSection BandSection(int bandType, double f0, double gain, double q) {
  if (bandType == kPeakingBand) return PeakingSection(f0, gain, q);
  return ShelfSection(bandType == kLowShelfBand, f0, gain);
}

}  // namespace korvel
