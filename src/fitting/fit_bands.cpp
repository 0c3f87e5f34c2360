/*
 * Converts bands between table indices and continuous values, and computes their levels and the
 * error the fit lowers. Levels are summed in dB on the problem's columns, one section per band,
 * using phasors the problem already holds. FitError then judges offsets plus levels by shape
 * alone, since their mean is removed.
 */
#include "fitting/fit_bands.h"

#include <cmath>

#include "eq/band_filter.h"
#include "fitting/fit_limits.h"
#include "model/value_tables.h"

namespace korvel {

ContinuousBand DrawnBand(const GraphGeometry& geometry, const TableBand& band) {
  const int column = PointColumn(geometry, FrequencyTable[band.freqIndex]);
  const int row = LevelRow(geometry, EqGainTable[band.gainIndex]);
  return {band.type, ColumnFrequency(geometry, column), PointGain(geometry, row),
          QTable[band.qIndex]};
}

TableBand NearestTableBand(const ContinuousBand& band, const FitLimits& limits) {
  // The limits cap the last index offered for gain and Q, so a gain of 9 dB under a 6 dB maximum
  // ends on the highest entry allowed.
  return {band.type, NearestTableIndex(FrequencyTable, kLastEditableFrequency, band.frequency),
          NearestTableIndex(EqGainTable, HighestGainIndex(limits), band.gain),
          NearestTableIndex(QTable, HighestQIndex(limits), band.q)};
}

BiquadSection SectionOf(const ContinuousBand& band) {
  return BandSection(band.type, band.frequency, band.gain, band.q);
}

void AddBandLevels(const FitProblem& problem, const ContinuousBand& band,
                   std::span<double> levels) {
  // The section's levels go to a buffer of their own first, so what earlier bands left in `levels`
  // is kept and added to.
  std::vector<double> own(levels.size());
  const BiquadSection section = SectionOf(band);
  SetSectionsLevels({&section, 1},
                    band.type == kPeakingBand ? problem.peakingPhasors : problem.filterPhasors,
                    own);
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] += own[i];
}

std::vector<double> BandLevels(const FitProblem& problem, std::span<const ContinuousBand> bands) {
  std::vector<double> levels(problem.Size(), 0.0);
  for (const ContinuousBand& band : bands) AddBandLevels(problem, band, levels);
  return levels;
}

// Offsets {1, 3} with levels {0, 0} have mean 2, residuals -1 and 1, and error 1; raising both by
// 5 dB changes nothing. The spans must not be empty, as n divides, and levels must cover every
// offset.
double FitError(std::span<const double> offsets, std::span<const double> levels) {
  const std::size_t n = offsets.size();
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += offsets[i] + levels[i];
  const double mean = sum / static_cast<double>(n);
  double squares = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double r = offsets[i] + levels[i] - mean;
    squares += r * r;
  }
  return std::sqrt(squares / static_cast<double>(n));
}

}  // namespace korvel
