#pragma once

#include "eq/biquad_section.h"

namespace korvel {

// Values of bandType.
enum BandType { kPeakingBand = 0, kLowShelfBand = 1, kHighShelfBand = 2 };

// The section of an EQ band of type PEQ, LS or HS at centre frequency f0 (Hz)
// and gain (dB); q is used by PEQ only. A shelf of exactly 0 dB is unity.
BiquadSection BandSection(int bandType, double f0, double gain, double q);

}  // namespace korvel
