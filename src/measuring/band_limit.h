#pragma once

#include <complex>

namespace korvel {

// The high-pass that limits a measured response below its band: fourth
// order Butterworth an octave below the band's start, causal and
// minimum-phase, so the response starts where the sound does, with no
// ringing before it, and flat from the band's start (0.02 dB down there).
inline std::complex<double> BandLimitHighPass(double frequency, double bandLowHz) {
  const std::complex<double> s(0, 2 * frequency / bandLowHz);
  std::complex<double> response = 1;
  for (const double damping : {0.7653668647301796, 1.8477590650225735}) {
    response *= s * s / (s * s + damping * s + 1.0);
  }
  return response;
}

}  // namespace korvel
