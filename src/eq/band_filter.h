#pragma once

#include "eq/biquad_section.h"
#include "model/value_lists.h"

namespace korvel {

// The section of an EQ band of type PEQ, LS or HS at centre frequency f0 (Hz)
// and gain (dB); q is used by PEQ only. A shelf of exactly 0 dB is unity.
BiquadSection BandSection(int bandType, double f0, double gain, double q);

}  // namespace korvel
