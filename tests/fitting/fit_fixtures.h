#pragma once

#include <vector>

#include "fitting/fit_problem.h"
#include "measurements/measurement.h"
#include "model/dsp_settings.h"
#include "model/value_lists.h"

namespace korvel {

inline constexpr int kOut1 = 2;

struct Band {
  int type, freqIndex, gainIndex, qIndex;
};

// Settings whose channel holds these bands (the others left as they are).
inline DspSettings WithBands(int channel, const std::vector<Band>& bands,
                             DspSettings settings = {}) {
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const int index = BandIndexOf(channel, static_cast<int>(k));
    settings.bandType[index] = bands[k].type;
    settings.bandFreqIndex[index] = bands[k].freqIndex;
    settings.bandQIndex[index] = bands[k].qIndex;
    settings.SetActiveBandGain(index, bands[k].gainIndex);
  }
  return settings;
}

// The channel's level as the graph draws it, at every column.
inline std::vector<double> DrawnLevels(const DspSettings& settings, int channel) {
  return DrawnChannelLevels(kGraphGeometry, settings, channel);
}

// A measurement with one point at each plot column's frequency.
inline Measurement AtColumns(const std::vector<double>& levels, double offset = 0) {
  Measurement measurement;
  for (int t = kGraphGeometry.FirstColumn(); t <= kGraphGeometry.LastColumn(); ++t) {
    measurement.frequencies.push_back(ColumnFrequency(kGraphGeometry, t));
    measurement.levels.push_back(levels[t - kGraphGeometry.FirstColumn()] + offset);
  }
  return measurement;
}

// The inverse of what these bands draw, at 75 dB SPL.
inline Measurement InverseOf(const std::vector<Band>& bands) {
  std::vector<double> levels = DrawnLevels(WithBands(kOut1, bands), kOut1);
  for (double& level : levels) level = -level;
  return AtColumns(levels, 75.0);
}

}  // namespace korvel
