#include "sim/filter_chain.h"

#include <cmath>

namespace korvel::sim {

namespace {
constexpr double kTiny = 1e-200;
}

void FilterChain::Design(std::span<const BiquadSection> sections) {
  std::size_t n = 0;
  for (const BiquadSection& s : sections) {
    // A flat band (numerator and denominator alike) passes the sound unchanged.
    const bool flat = s.b0 == s.a0 && s.b1 == s.a1 && s.b2 == s.a2;
    if (flat || n == kMaxSections) continue;
    Section& d = sections_[n++];
    d.b0 = s.b0 / s.a0;
    d.b1 = s.b1 / s.a0;
    d.b2 = s.b2 / s.a0;
    d.a1 = s.a1 / s.a0;
    d.a2 = s.a2 / s.a0;
  }
  // A section that comes back after a pause starts from silence.
  for (std::size_t i = n; i < count_; ++i) sections_[i] = Section{};
  count_ = n;
}

void FilterChain::Process(std::span<double> samples) {
  for (std::size_t i = 0; i < count_; ++i) {
    Section& s = sections_[i];
    for (double& x : samples) {
      const double y = s.b0 * x + s.s1;
      s.s1 = s.b1 * x - s.a1 * y + s.s2;
      s.s2 = s.b2 * x - s.a2 * y;
      x = y;
    }
  }
}

void FilterChain::FlushTiny() {
  for (std::size_t i = 0; i < count_; ++i) {
    Section& s = sections_[i];
    if (std::abs(s.s1) < kTiny) s.s1 = 0;
    if (std::abs(s.s2) < kTiny) s.s2 = 0;
  }
}

}  // namespace korvel::sim
