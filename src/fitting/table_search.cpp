/*
 * Rounds continuous bands to table entries and improves them by greedy single steps. TableSearch
 * first lowers gains until the summed boost fits, then sweeps over the bands, letting each take
 * its best step, and finally drops bands that do not help. TableBands keeps each band's levels
 * beside their sum, so trying a change to one band needs only that band drawn again. A gain that
 * would need two steps at once is not looked for.
 */
#include "fitting/table_search.h"

#include <algorithm>

#include "fitting/fit_limits.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

// The drawn level is rounded through pixels; a sum this close to the limit holds it.
constexpr double kBoostSlack = 1e-9;
// A step must lower the error by more than rounding to count.
constexpr double kImprovement = 1e-12;
// A ceiling only: the sweeps stop earlier once a whole sweep moves no band.
constexpr int kMaxSweeps = 500;

// Offsets in table indexes, not in Hz, dB or Q.
struct Move {
  int frequency, gain, q;
};
constexpr Move kMoves[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};

// The bands, each one's drawn level at the problem's columns, and their sum.
class TableBands {
 public:
  TableBands(const FitProblem& problem, std::vector<TableBand> bands)
      : problem_(&problem), bands_(std::move(bands)), total_(problem.Size(), 0.0) {
    for (const TableBand& band : bands_) {
      own_.push_back(LevelsOf(band));
      for (std::size_t i = 0; i < total_.size(); ++i) total_[i] += own_.back()[i];
    }
  }

  const std::vector<TableBand>& Bands() const { return bands_; }
  const std::vector<double>& Total() const { return total_; }
  double Error() const { return FitError(problem_->offsets, total_); }

  std::vector<double> LevelsOf(const TableBand& band) const {
    std::vector<double> levels(problem_->Size(), 0.0);
    AddBandLevels(*problem_, DrawnBand(problem_->geometry, band), levels);
    return levels;
  }

  // The sum with band k's level replaced by `levels`.
  std::vector<double> TotalWith(std::size_t k, const std::vector<double>& levels) const {
    // With a sum of 5 dB, of which band k gives 2, a new level of 1.5 makes 4.5. Nothing is
    // stored, so a rejected trial needs no undoing.
    std::vector<double> total = total_;
    for (std::size_t i = 0; i < total.size(); ++i) total[i] += levels[i] - own_[k][i];
    return total;
  }

  void Replace(std::size_t k, const TableBand& band, std::vector<double> levels) {
    // The sum comes first, since TotalWith still needs the band's old levels in own_[k].
    total_ = TotalWith(k, levels);
    bands_[k] = band;
    own_[k] = std::move(levels);
  }

  void Remove(std::size_t k) {
    // The levels must leave the sum before they are erased. Later bands then move down one index.
    for (std::size_t i = 0; i < total_.size(); ++i) total_[i] -= own_[k][i];
    bands_.erase(bands_.begin() + static_cast<std::ptrdiff_t>(k));
    own_.erase(own_.begin() + static_cast<std::ptrdiff_t>(k));
  }

  // The band that boosts most at the column where the sum boosts most.
  std::size_t LoudestAtPeak() const {
    const std::size_t peak = std::max_element(total_.begin(), total_.end()) - total_.begin();
    std::size_t loudest = 0;
    for (std::size_t k = 1; k < own_.size(); ++k) {
      if (own_[k][peak] > own_[loudest][peak]) loudest = k;
    }
    return loudest;
  }

 private:
  // A pointer, not a reference, so that TableBands can be assigned, as TableSearch does when it
  // drops a band. The problem must outlive it.
  const FitProblem* problem_;
  std::vector<TableBand> bands_;
  std::vector<std::vector<double>> own_;
  std::vector<double> total_;
};

// A step off the start of a table gives index -1; it is turned down here before the band is drawn.
bool Allowed(const TableBand& band, const FitLimits& limits) {
  return band.freqIndex >= 0 && band.freqIndex <= kLastEditableFrequency && band.gainIndex >= 0 &&
         band.gainIndex <= HighestGainIndex(limits) && band.qIndex >= 0 &&
         band.qIndex <= HighestQIndex(limits);
}

// Lowers gains until the sum boosts no more than the maximum.
void HoldSummedBoost(const FitProblem& problem, TableBands& bands) {
  while (!WithinSummedBoost(problem, bands.Total())) {
    // The limit is not below 0 dB, so a sum above it means some band boosts at the peak column,
    // and the one boosting most there is lowered by one table step.
    const std::size_t k = bands.LoudestAtPeak();
    TableBand lowered = bands.Bands()[k];
    --lowered.gainIndex;
    bands.Replace(k, lowered, bands.LevelsOf(lowered));
  }
}

// The best single step of band k, taken if it lowers the error.
bool StepBand(const FitProblem& problem, TableBands& bands, std::size_t k) {
  const TableBand current = bands.Bands()[k];
  // The bar starts slightly below the present error, so each step taken lowers it and equal
  // settings cannot alternate forever.
  double bestError = bands.Error() - kImprovement;
  TableBand best = current;
  std::vector<double> bestLevels;
  for (const Move& move : kMoves) {
    if (move.q != 0 && current.type != kPeakingBand) continue;  // a shelf has no Q
    const TableBand moved = {current.type, current.freqIndex + move.frequency,
                             current.gainIndex + move.gain, current.qIndex + move.q};
    if (!Allowed(moved, problem.limits)) continue;
    std::vector<double> levels = bands.LevelsOf(moved);
    const std::vector<double> total = bands.TotalWith(k, levels);
    // Keeps what HoldSummedBoost established: no step may push the sum back over the limit.
    if (!WithinSummedBoost(problem, total)) continue;
    const double error = FitError(problem.offsets, total);
    if (error < bestError) bestError = error, best = moved, bestLevels = std::move(levels);
  }
  if (best == current) return false;
  bands.Replace(k, best, std::move(bestLevels));
  return true;
}

}  // namespace

bool WithinSummedBoost(const FitProblem& problem, std::span<const double> levels) {
  // With a 6 dB limit, 6.0000000005 passes and 6.00000001 does not.
  return std::all_of(levels.begin(), levels.end(), [&](double level) {
    return level <= problem.limits.maxBoostDb + kBoostSlack;
  });
}

std::vector<TableBand> TableSearch(const FitProblem& problem,
                                   std::span<const ContinuousBand> continuous) {
  std::vector<TableBand> rounded;
  for (const ContinuousBand& band : continuous) {
    rounded.push_back(NearestTableBand(band, problem.limits));
  }
  TableBands bands(problem, std::move(rounded));
  HoldSummedBoost(problem, bands);
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    bool moved = false;
    // |= calls StepBand even when an earlier band has moved; a short-circuiting || would skip the
    // rest of the sweep.
    for (std::size_t k = 0; k < bands.Bands().size(); ++k) moved |= StepBand(problem, bands, k);
    if (!moved) break;
  }
  // Runs from the last band down, so a removal leaves the indexes still to be visited unchanged.
  for (std::size_t k = bands.Bands().size(); k-- > 0;) {
    const double error = bands.Error();
    TableBands without = bands;
    without.Remove(k);
    // <= also drops a band that makes no difference. The error is taken anew each round, as an
    // earlier removal may have lowered it.
    if (without.Error() <= error) bands = std::move(without);
  }
  return bands.Bands();
}

// Draws the bands just as TableSearch does, so the two errors can be compared.
double TableError(const FitProblem& problem, std::span<const TableBand> bands) {
  return TableBands(problem, {bands.begin(), bands.end()}).Error();
}

}  // namespace korvel
