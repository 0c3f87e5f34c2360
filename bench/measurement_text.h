#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "eq/graph/graph_geometry.h"
#include "eq/measurement_overlay.h"
#include "measurements/measurement_file.h"

namespace korvel {

// A room-measurement export of `lines` points from 2 Hz to 24 kHz, spaced
// evenly in log frequency: a comment header, then frequency, level and
// phase per line, with a ripple so that no two neighbours are alike.
inline std::string MeasurementText(int lines) {
  std::string text = "* Measurement data\n* Freq(Hz) SPL(dB) Phase(degrees)\n";
  char line[96];
  for (int i = 0; i < lines; ++i) {
    const double frequency = 2.0 * std::pow(12000.0, static_cast<double>(i) / (lines - 1));
    const double level = 75.0 + 6.0 * std::sin(i * 0.37) - 20.0 / (1.0 + frequency / 40.0);
    std::snprintf(line, sizeof line, "%.6f %.3f %.4f\n", frequency, level,
                  std::fmod(i * 7.3, 360.0) - 180.0);
    text += line;
  }
  return text;
}

// The columns of such a measurement, as the session keeps them.
inline std::vector<double> MeasuredColumns(int lines) {
  return MeasuredColumnLevels(kGraphGeometry, *ParseMeasurement(MeasurementText(lines)));
}

}  // namespace korvel
