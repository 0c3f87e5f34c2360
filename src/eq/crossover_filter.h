#pragma once

#include <array>

#include "eq/biquad_section.h"

namespace korvel {

enum class CrossoverPass { HighPass, LowPass };

// Every crossover is a cascade of four sections; the unused ones are unity.
using CrossoverSections = std::array<BiquadSection, 4>;

// The corner frequency a crossover is designed at: the table frequency of
// freqIndex, except that a high-pass at index 0 or a low-pass at index 240
// is pushed out of the plotted range (that is how "off" is drawn); Bessel
// types then divide it by their own factor.
double CrossoverCorner(CrossoverPass pass, int type, int freqIndex);

// The sections of a crossover of type 0..11 (the crossover type list) at a
// table frequency index 0..240.
CrossoverSections CrossoverFilter(CrossoverPass pass, int type, int freqIndex);

// The same design at any frequency (Hz) in place of a table entry.
CrossoverSections CrossoverFilterAt(CrossoverPass pass, int type, double frequency);

}  // namespace korvel
