#pragma once

#include <span>
#include <vector>

#include "fitting/fit_problem.h"
#include "model/value_lists.h"

namespace korvel {

// A band with any frequency (Hz), gain (dB) and Q: the continuous stage's.
struct ContinuousBand {
  int type = 0;  // BandType
  double frequency = 1000;
  double gain = 0;
  double q = 1;
};

// A band on the processor's tables: the gain is the one its type uses.
struct TableBand {
  int type = 0;
  int freqIndex = 0;
  int gainIndex = 0;
  int qIndex = 0;
  bool operator==(const TableBand&) const = default;
};

// The band as the graph draws it: from its point, whose column and row round
// the table's frequency and gain.
ContinuousBand DrawnBand(const GraphGeometry& geometry, const TableBand& band);

// The nearest table entries of a continuous band inside the limits.
TableBand NearestTableBand(const ContinuousBand& band, const FitLimits& limits);

// The band's section, as the processor's design makes it.
BiquadSection SectionOf(const ContinuousBand& band);

// The band's level at each of the problem's columns, added to `levels`.
void AddBandLevels(const FitProblem& problem, const ContinuousBand& band, std::span<double> levels);

// The bands' summed level at each of the problem's columns.
std::vector<double> BandLevels(const FitProblem& problem, std::span<const ContinuousBand> bands);

// The RMS of (offsets + levels) after taking away its mean: the fit's error
// in dB.
double FitError(std::span<const double> offsets, std::span<const double> levels);

}  // namespace korvel
