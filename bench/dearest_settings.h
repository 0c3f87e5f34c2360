#pragma once

#include "model/dsp_settings.h"

namespace korvel {

// The dearest settings to draw: every band lifted (PEQ, LS and HS in turn)
// and every crossover a four-section 48 dB design inside the plot.
inline DspSettings DearestSettings() {
  DspSettings s;
  for (int b = 0; b < kBandCount; ++b) {
    s.bandType[b] = b % 3;
    s.bandPeqGainIndex[b] = s.bandShelfGainIndex[b] = 140 + b % 40;
    s.bandQIndex[b] = 2 + b;
  }
  for (int c = 0; c < kChannelCount; ++c) {
    s.hpfFreqIndex[c] = 40;
    s.lpfFreqIndex[c] = 200;
    s.hpfType[c] = s.lpfType[c] = 11;
  }
  return s;
}

}  // namespace korvel
