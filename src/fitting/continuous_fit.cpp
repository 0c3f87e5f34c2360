#include "fitting/continuous_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unsupported/Eigen/LevenbergMarquardt>

#include "fitting/fit_limits.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

constexpr int kParameters = 3;  // frequency, gain, Q
// How hard a summed boost beyond the maximum weighs against the error, per dB.
constexpr double kBoostPenalty = 10.0;
constexpr double kDifferenceStep = 1e-6;
// A residual flatter than this needs no further band.
constexpr double kFlatEnoughDb = 0.02;
// Columns on each side over which the residual is smoothed to find where a
// band is needed: about 1/12 octave on the main window's plot.
constexpr int kSmoothingColumns = 6;
// The bands are placed on every third column (about 1/26 octave on the main
// window's plot, still several columns across the narrowest band), then
// refined on all of them.
constexpr int kPlacingStep = 3;
constexpr int kPlacingEvaluations = 20;
constexpr int kJointEvaluations = 20;
// Where a band is tried next: the largest deviations of either sign.
constexpr std::size_t kCandidatePlaces = 5;
constexpr int kFinalEvaluations = 15;
// Steps that lower the squared error by less than this share end a refinement.
constexpr double kRelativeTolerance = 1e-5;

// A bounded value as an unbounded parameter: value = low + (high - low) (1 + sin x) / 2.
struct Bound {
  double low, high;
  double Value(double x) const { return low + (high - low) * (1 + std::sin(x)) / 2; }
  double Parameter(double value) const {
    if (!(high > low)) return 0;  // a limit that leaves one value
    // Kept off the ends, where the slope is zero and the search would stop.
    const double s = std::clamp(2 * (value - low) / (high - low) - 1, -0.999, 0.999);
    return std::asin(s);
  }
};

struct Bounds {
  Bound logFrequency, gain, logQ;

  explicit Bounds(const FitLimits& limits)
      : logFrequency{std::log(FrequencyTable[0]), std::log(FrequencyTable[kLastEditableFrequency])},
        gain{EqGainTable[0], EqGainTable[HighestGainIndex(limits)]},
        logQ{std::log(QTable[0]), std::log(QTable[HighestQIndex(limits)])} {}

  ContinuousBand Band(int type, const double* x) const {
    return {type, std::exp(logFrequency.Value(x[0])), gain.Value(x[1]), std::exp(logQ.Value(x[2]))};
  }
  void Parameters(const ContinuousBand& band, double* x) const {
    x[0] = logFrequency.Parameter(std::log(band.frequency));
    x[1] = gain.Parameter(band.gain);
    x[2] = logQ.Parameter(std::log(band.q));
  }
};

// A section's coefficients divided by its a0.
struct Coefficients {
  double a1, a2, b0, b1, b2;

  explicit Coefficients(const BiquadSection& s)
      : a1(s.a1 / s.a0), a2(s.a2 / s.a0), b0(s.b0 / s.a0), b1(s.b1 / s.a0), b2(s.b2 / s.a0) {}
  Coefficients(double a1, double a2, double b0, double b1, double b2)
      : a1(a1), a2(a2), b0(b0), b1(b1), b2(b2) {}

  Coefficients SlopeTo(const Coefficients& moved, double step) const {
    return {(moved.a1 - a1) / step, (moved.a2 - a2) / step, (moved.b0 - b0) / step,
            (moved.b1 - b1) / step, (moved.b2 - b2) / step};
  }
};

// 40 / ln 101 per neper of the magnitude, which is 20 / ln 101 of its square.
const double kSquaredLevelScale = 20.0 / std::log(101.0);

// The residuals: the error at each column (its mean taken away), then the
// summed boost beyond the maximum at every third column (the table search
// holds it at every column).
class BandsFunctor : public Eigen::DenseFunctor<double> {
 public:
  static constexpr int kPenaltyStep = 3;

  BandsFunctor(const FitProblem& problem, std::span<const double> fixed, std::vector<int> types)
      : DenseFunctor(static_cast<int>(types.size()) * kParameters,
                     static_cast<int>(problem.Size() + PenaltyRows(problem.Size()))),
        problem_(problem),
        fixed_(fixed),
        types_(std::move(types)),
        bounds_(problem.limits) {}

  std::vector<ContinuousBand> Bands(const InputType& x) const {
    std::vector<ContinuousBand> bands;
    for (std::size_t k = 0; k < types_.size(); ++k) {
      bands.push_back(bounds_.Band(types_[k], x.data() + k * kParameters));
    }
    return bands;
  }

  int operator()(const InputType& x, ValueType& residuals) const {
    const std::vector<double> levels = BandLevels(problem_, Bands(x));
    const std::size_t n = problem_.Size();
    double mean = 0;
    for (std::size_t i = 0; i < n; ++i) mean += problem_.offsets[i] + fixed_[i] + levels[i];
    mean /= static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
      residuals[i] = problem_.offsets[i] + fixed_[i] + levels[i] - mean;
    }
    for (std::size_t j = 0, i = 0; i < n; ++j, i += kPenaltyStep) {
      residuals[n + j] = kBoostPenalty * std::max(0.0, Boost(i, levels[i]));
    }
    return 0;
  }

  // Each band's slope along each of its parameters, from the slopes of its
  // coefficients (forward differences) through the level's formula.
  int df(const InputType& x, JacobianType& jacobian) const {
    const std::size_t n = problem_.Size();
    std::vector<double> total(n, 0.0);
    for (std::size_t k = 0; k < types_.size(); ++k) {
      const double* own = x.data() + k * kParameters;
      const Coefficients c(SectionOf(bounds_.Band(types_[k], own)));
      const int slopes = types_[k] == kPeakingBand ? kParameters : 2;  // a shelf has no Q
      std::array<Coefficients, kParameters> d = {c, c, c};
      for (int p = 0; p < slopes; ++p) {
        double moved[kParameters] = {own[0], own[1], own[2]};
        moved[p] += kDifferenceStep;
        d[p] = c.SlopeTo(Coefficients(SectionOf(bounds_.Band(types_[k], moved))), kDifferenceStep);
      }
      const ColumnPhasors& phasors =
          types_[k] == kPeakingBand ? problem_.peakingPhasors : problem_.filterPhasors;
      const Eigen::Index first = static_cast<Eigen::Index>(k * kParameters);
      for (std::size_t i = 0; i < n; ++i) {
        const double cw = phasors.cosine[i], sw = phasors.sine[i];
        const double dRe = cw + c.a1 + c.a2 * cw, dIm = sw - c.a2 * sw;
        const double nRe = c.b0 * cw + c.b1 + c.b2 * cw, nIm = (c.b0 - c.b2) * sw;
        const double n2 = nRe * nRe + nIm * nIm, d2 = dRe * dRe + dIm * dIm;
        total[i] += kSquaredLevelScale * std::log(n2 / d2);
        for (int p = 0; p < kParameters; ++p) {
          if (p >= slopes) {
            jacobian(i, first + p) = 0;
            continue;
          }
          const double dDRe = d[p].a1 + d[p].a2 * cw, dDIm = -d[p].a2 * sw;
          const double dNRe = d[p].b0 * cw + d[p].b1 + d[p].b2 * cw,
                       dNIm = (d[p].b0 - d[p].b2) * sw;
          jacobian(i, first + p) =
              kSquaredLevelScale * 2 *
              ((nRe * dNRe + nIm * dNIm) / n2 - (dRe * dDRe + dIm * dDIm) / d2);
        }
      }
    }
    for (Eigen::Index column = 0; column < jacobian.cols(); ++column) {
      const double mean = jacobian.col(column).head(n).mean();
      for (std::size_t j = 0, i = 0; i < n; ++j, i += kPenaltyStep) {
        jacobian(n + j, column) =
            Boost(i, total[i]) > 0 ? kBoostPenalty * jacobian(i, column) : 0.0;
      }
      jacobian.col(column).head(n).array() -= mean;
    }
    return 0;
  }

 private:
  static std::size_t PenaltyRows(std::size_t columns) {
    return (columns + kPenaltyStep - 1) / kPenaltyStep;
  }

  // How far the free bands' sum at column i boosts beyond the maximum.
  double Boost(std::size_t i, double level) const {
    return fixed_[i] + level - problem_.limits.maxBoostDb;
  }

  const FitProblem& problem_;
  std::span<const double> fixed_;
  std::vector<int> types_;
  Bounds bounds_;
};

// The residual with its mean taken away, smoothed over a few columns.
std::vector<double> SmoothedResidual(const FitProblem& problem, std::span<const double> levels) {
  const int n = static_cast<int>(problem.Size());
  std::vector<double> residual(n);
  double mean = 0;
  for (int i = 0; i < n; ++i) mean += residual[i] = problem.offsets[i] + levels[i];
  mean /= n;
  std::vector<double> smoothed(n);
  for (int i = 0; i < n; ++i) {
    const int first = std::max(0, i - kSmoothingColumns),
              last = std::min(n - 1, i + kSmoothingColumns);
    double sum = 0;
    for (int j = first; j <= last; ++j) sum += residual[j];
    smoothed[i] = sum / (last - first + 1) - mean;
  }
  return smoothed;
}

// A peaking band that cancels the largest deviation: as wide as the stretch
// around it that deviates by more than half as much.
ContinuousBand PeakAt(const FitProblem& problem, const std::vector<double>& smoothed, int peak) {
  const int n = static_cast<int>(smoothed.size());
  const double half = smoothed[peak] / 2;
  int first = peak, last = peak;
  while (first > 0 && smoothed[first - 1] * half > half * half) --first;
  while (last < n - 1 && smoothed[last + 1] * half > half * half) ++last;
  const double octaves =
      std::max(std::log2(ColumnFrequency(problem.geometry, problem.columns[last]) /
                         ColumnFrequency(problem.geometry, problem.columns[first])),
               0.05);
  // The processor's bands are twice as wide as their Q says.
  const double q = 1 / (2 * std::sinh(std::log(2.0) / 2 * octaves / 2));
  return {kPeakingBand, ColumnFrequency(problem.geometry, problem.columns[peak]), -smoothed[peak],
          q};
}

// A shelf at one end of the range that cancels that end's mean deviation.
ContinuousBand ShelfAt(const FitProblem& problem, const std::vector<double>& smoothed, bool low) {
  const int n = static_cast<int>(smoothed.size());
  const int reach = std::max(1, n / 10);
  double sum = 0;
  for (int j = 0; j < reach; ++j) sum += smoothed[low ? j : n - 1 - j];
  const int corner = problem.columns[low ? reach : n - 1 - reach];
  return {low ? kLowShelfBand : kHighShelfBand, ColumnFrequency(problem.geometry, corner),
          -sum / reach, 1.0};
}

ContinuousBand Clamped(ContinuousBand band, const FitLimits& limits) {
  const Bounds bounds(limits);
  double x[kParameters];
  bounds.Parameters(band, x);
  return bounds.Band(band.type, x);
}

}  // namespace

std::vector<ContinuousBand> RefineContinuous(const FitProblem& problem,
                                             std::span<const double> fixed,
                                             std::vector<ContinuousBand> start, int evaluations) {
  if (start.empty()) return start;
  std::vector<int> types;
  for (const ContinuousBand& band : start) types.push_back(band.type);
  BandsFunctor functor(problem, fixed, types);
  const Bounds bounds(problem.limits);
  Eigen::VectorXd x(functor.inputs());
  for (std::size_t k = 0; k < start.size(); ++k)
    bounds.Parameters(start[k], x.data() + k * kParameters);
  Eigen::LevenbergMarquardt<BandsFunctor> optimiser(functor);
  optimiser.setMaxfev(evaluations);
  optimiser.setFtol(kRelativeTolerance);
  optimiser.setXtol(kRelativeTolerance);
  optimiser.minimize(x);
  return functor.Bands(x);
}

namespace {

// Every step-th column of the problem.
FitProblem Thinned(const FitProblem& problem, int step) {
  FitProblem thinned = problem;
  thinned.columns.clear(), thinned.offsets.clear();
  thinned.peakingPhasors = {}, thinned.filterPhasors = {};
  for (std::size_t i = 0; i < problem.Size(); i += step) {
    thinned.columns.push_back(problem.columns[i]);
    thinned.offsets.push_back(problem.offsets[i]);
    for (auto [from, to] : {std::pair{&problem.peakingPhasors, &thinned.peakingPhasors},
                            std::pair{&problem.filterPhasors, &thinned.filterPhasors}}) {
      to->cosine.push_back(from->cosine[i]);
      to->sine.push_back(from->sine[i]);
    }
  }
  return thinned;
}

// The columns where the smoothed residual is most extreme within each
// stretch of one sign, largest first, at most `count`.
std::vector<int> Extremes(const std::vector<double>& smoothed, std::size_t count) {
  std::vector<int> extremes;
  for (std::size_t i = 0; i < smoothed.size();) {
    std::size_t end = i, extreme = i;
    while (end < smoothed.size() && (smoothed[end] > 0) == (smoothed[i] > 0)) {
      if (std::abs(smoothed[end]) > std::abs(smoothed[extreme])) extreme = end;
      ++end;
    }
    extremes.push_back(static_cast<int>(extreme));
    i = end;
  }
  std::stable_sort(extremes.begin(), extremes.end(),
                   [&](int a, int b) { return std::abs(smoothed[a]) > std::abs(smoothed[b]); });
  if (extremes.size() > count) extremes.resize(count);
  return extremes;
}

std::vector<ContinuousBand> PlacedBands(const FitProblem& problem, int count) {
  std::vector<ContinuousBand> bands;
  const std::vector<double> none(problem.Size(), 0.0);
  for (int k = 0; k < count; ++k) {
    const std::vector<double> levels = BandLevels(problem, bands);
    const std::vector<double> smoothed = SmoothedResidual(problem, levels);
    const std::vector<int> extremes = Extremes(smoothed, kCandidatePlaces);
    if (extremes.empty() || std::abs(smoothed[extremes[0]]) < kFlatEnoughDb) break;
    std::vector<ContinuousBand> candidates;
    for (int place : extremes) candidates.push_back(PeakAt(problem, smoothed, place));
    if (problem.limits.shelves) {
      candidates.push_back(ShelfAt(problem, smoothed, true));
      candidates.push_back(ShelfAt(problem, smoothed, false));
    }
    // Each candidate alone on what the bands so far leave; the best is kept:
    // a deep notch no band may fill is not worth a band.
    ContinuousBand best;
    double bestError = INFINITY;
    for (const ContinuousBand& candidate : candidates) {
      const ContinuousBand refined = RefineContinuous(
          problem, levels, {Clamped(candidate, problem.limits)}, kPlacingEvaluations)[0];
      std::vector<double> with = levels;
      AddBandLevels(problem, refined, with);
      const double error = FitError(problem.offsets, with);
      if (error < bestError) bestError = error, best = refined;
    }
    bands.push_back(best);
    bands = RefineContinuous(problem, none, bands, kJointEvaluations);
  }
  return bands;
}

}  // namespace

std::vector<ContinuousBand> ContinuousFit(const FitProblem& problem, int count) {
  const std::vector<ContinuousBand> placed = PlacedBands(Thinned(problem, kPlacingStep), count);
  const std::vector<double> none(problem.Size(), 0.0);
  return RefineContinuous(problem, none, placed, kFinalEvaluations);
}

}  // namespace korvel
