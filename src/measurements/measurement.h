#pragma once

#include <vector>

namespace korvel {

// A speaker's measured response: levels in dB at rising frequencies in Hz
// (the phase a file may hold is not kept).
struct Measurement {
  std::vector<double> frequencies;
  std::vector<double> levels;
};

}  // namespace korvel
