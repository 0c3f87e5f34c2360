#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "eq/biquad_section.h"

namespace korvel::sim {

// Second-order sections in cascade, direct form II transposed, in double
// precision. Flat sections cost nothing.
class FilterChain {
 public:
  static constexpr std::size_t kMaxSections = 16;

  // New coefficients; the state of the sections kept goes on, so a change
  // while sound runs does not restart the filters from silence. More than
  // kMaxSections sections that are not flat: the rest are left out.
  void Design(std::span<const BiquadSection> sections);

  void Process(std::span<double> samples);
  // States too small to matter become 0, so that silence never runs on
  // denormal numbers; once per block.
  void FlushTiny();

  std::size_t size() const { return count_; }

 private:
  struct Section {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double s1 = 0, s2 = 0;
  };
  std::array<Section, kMaxSections> sections_{};
  std::size_t count_ = 0;
};

}  // namespace korvel::sim
