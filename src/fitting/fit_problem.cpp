/*
 * Turns a fit request into the per-column numbers the fit works on. MakeFitProblem checks the
 * limits, averages the positions into one level per plot column, narrows the range to a run of
 * columns, and only then combines measurement, fixed curve and target into offsets. A level vector
 * starts at the geometry's first column, so column t sits at index t - FirstColumn(), while a Span
 * holds column numbers. A missing level travels as NaN, which is how the coverage checks recognise
 * it.
 */
#include "fitting/fit_problem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "eq/measurement_overlay.h"
#include "eq/response_curves.h"
#include "fitting/fit_limits.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

// "19.7 Hz", "1000 Hz": the plot's columns fall between round frequencies.
std::string Hz(double frequency) {
  char text[32];
  // to_chars writes no terminating zero, so the string below is built up to the pointer it
  // returns. 19.72 gives "19.7 Hz" and 1000.4 gives "1000 Hz".
  const auto end = std::to_chars(text, text + sizeof text, frequency, std::chars_format::fixed,
                                 frequency < 100 ? 1 : 0);
  return std::string(text, end.ptr) + " Hz";
}

// The first and last column of `levels` that has a level, or nothing.
struct Span {
  // -1 stands for "no column", and Empty() looks at `first` alone, so whoever sets `first` must
  // set `last` too.
  int first = -1;
  int last = -1;
  bool Empty() const { return first < 0; }
};

Span LevelledColumns(const GraphGeometry& geometry, const std::vector<double>& levels) {
  Span span;
  for (int t = geometry.FirstColumn(); t <= geometry.LastColumn(); ++t) {
    if (std::isnan(levels[t - geometry.FirstColumn()])) continue;
    if (span.Empty()) span.first = t;
    span.last = t;
  }
  return span;
}

// The columns from `range.low` to `range.high`.
Span ColumnsWithin(const GraphGeometry& geometry, FrequencyRange range) {
  // Stays empty when the range is so narrow that it falls between two neighbouring columns;
  // MakeFitProblem reports that as a failure.
  Span span;
  for (int t = geometry.FirstColumn(); t <= geometry.LastColumn(); ++t) {
    const double f = ColumnFrequency(geometry, t);
    if (f < range.low || f > range.high) continue;
    if (span.Empty()) span.first = t;
    span.last = t;
  }
  return span;
}

// What the measurements share: from the highest first frequency to the lowest last one.
FrequencyRange SharedSpan(const std::vector<Measurement>& measurements) {
  // Starts as wide as possible, so the first measurement sets both ends. 20-20000 Hz and 50-10000
  // Hz share 50-10000; 20-100 and 200-1000 give low 200 and high 100, a crossed span that Covers
  // words as nothing in common. Frequencies must rise, since only the first and last are read.
  FrequencyRange span = {0, INFINITY};
  for (const Measurement& m : measurements) {
    if (m.frequencies.empty()) return {};
    span = {std::max(span.low, m.frequencies.front()), std::min(span.high, m.frequencies.back())};
  }
  return span;
}

// The verdict rests on columns alone: the levels must start no later and end no earlier than
// `columns`. `range` and `span` serve only to word the failure.
Result<void> Covers(const GraphGeometry& geometry, const std::vector<double>& levels, Span columns,
                    FrequencyRange range, const std::string& what, FrequencyRange span) {
  const Span levelled = LevelledColumns(geometry, levels);
  if (!levelled.Empty() && levelled.first <= columns.first && levelled.last >= columns.last) {
    return {};
  }
  const std::string covered =
      span.low < span.high
          ? std::string(" ").append(Hz(span.low)).append(" to ").append(Hz(span.high))
          : " nothing in common";
  return Failure{
      0, what + " covers" + covered + ", not the range " + Hz(range.low) + " to " + Hz(range.high)};
}

}  // namespace

std::vector<double> DrawnChannelLevels(const GraphGeometry& geometry, const DspSettings& settings,
                                       int channel, const std::vector<int>& flatBands) {
  ResponseCurves curves(geometry);
  GraphPoints points = StartupGraphPoints();
  for (int band = 0; band < kBandsPerChannel; ++band) {
    // A skipped band gets no curve computed, so its settings add nothing to the level read below.
    if (std::find(flatBands.begin(), flatBands.end(), band) != flatBands.end()) continue;
    const int index = BandIndexOf(channel, band);
    // The band's point has to be in place before ComputeBandCurve, which is handed the points.
    points[index] = BandPoint(geometry, settings, index);
    curves.ComputeBandCurve(index, settings, points);
  }
  // The pass filters are computed whatever bands are left flat, so in a fit they belong to the
  // fixed part. All curves must be ready before ChannelLevelAt reads them.
  curves.ComputeHighPassCurve(channel, settings);
  curves.ComputeLowPassCurve(channel, settings);
  std::vector<double> levels;
  for (int t = geometry.FirstColumn(); t <= geometry.LastColumn(); ++t) {
    levels.push_back(curves.ChannelLevelAt(channel, t, settings));
  }
  return levels;
}

std::vector<double> AveragedPositions(const GraphGeometry& geometry,
                                      const std::vector<Measurement>& positions) {
  // A single position skips the power average and keeps its levels free of rounding through pow
  // and log10.
  if (positions.size() == 1) return MeasuredColumnLevels(geometry, positions[0]);
  std::vector<std::vector<double>> levels;
  for (const Measurement& position : positions) {
    levels.push_back(MeasuredColumnLevels(geometry, position));
  }
  // Powers are taken relative to the column's loudest position, so that no
  // level, however wild, overflows 10^(L/10).
  std::vector<double> averaged;
  // levels[0] needs at least one position; MakeFitProblem turns an empty list away before calling.
  for (std::size_t i = 0; i < levels[0].size(); ++i) {
    double loudest = -INFINITY;
    // std::max keeps `loudest` when the level is NaN, so the NaN gets into the result through the
    // power sum below.
    for (const auto& position : levels) loudest = std::max(loudest, position[i]);
    double power = 0;
    for (const auto& position : levels) power += std::pow(10.0, (position[i] - loudest) / 10.0);
    // 80 dB and 70 dB give powers 1 and 0.1, a mean of 0.55 and so 80 - 2.6 = 77.4 dB, not the 75
    // dB a plain mean of levels would give.
    averaged.push_back(loudest + 10.0 * std::log10(power / static_cast<double>(levels.size())));
  }
  return averaged;  // NaN propagates from any position that has no level
}

Result<FitProblem> MakeFitProblem(const FitRequest& request, const DspSettings& settings,
                                  const GraphGeometry& geometry) {
  if (auto limits = CheckFitLimits(request); !limits) return limits.failure();
  if (request.positions.empty()) return Failure{0, "no measurement to fit"};
  const std::vector<double> measured = AveragedPositions(geometry, request.positions);
  const std::string measuredName =
      request.positions.size() == 1 ? "the measurement" : "what the measurements share";
  const FrequencyRange measuredSpan = SharedSpan(request.positions);

  // An end not given is the audible range's, cut to what is measured.
  const FrequencyRange wanted = {request.low.value_or(kAudibleRange.low),
                                 request.high.value_or(kAudibleRange.high)};
  Span columns = ColumnsWithin(geometry, wanted);
  if (columns.Empty()) {
    return Failure{0, "the range " + Hz(wanted.low) + " to " + Hz(wanted.high) +
                          " holds no column of the graph"};
  }
  const Span levelled = LevelledColumns(geometry, measured);
  // Only an end the request left open moves inwards. With levels from 50 Hz up, an open low end
  // starts there, while a given low end of 20 Hz stays put and is refused by Covers.
  if (!levelled.Empty()) {
    if (!request.low) columns.first = std::max(columns.first, levelled.first);
    if (!request.high) columns.last = std::min(columns.last, levelled.last);
  }
  // With both ends open the wanted range is the audible one, which is why the message can name its
  // ends outright.
  if (!request.low && !request.high && (levelled.Empty() || columns.first > columns.last)) {
    return Failure{0, measuredName + " covers nothing from 20 Hz to 20000 Hz"};
  }
  // A given end is kept exactly as asked, even when no column sits on it; an open end takes the
  // frequency of the column it was narrowed to.
  const FrequencyRange range = {request.low.value_or(ColumnFrequency(geometry, columns.first)),
                                request.high.value_or(ColumnFrequency(geometry, columns.last))};
  if (auto covered = Covers(geometry, measured, columns, range, measuredName, measuredSpan);
      !covered) {
    return covered.failure();
  }
  // Without a target the zeros stay, so the goal is a flat 0 dB.
  std::vector<double> target(geometry.ColumnCount(), 0.0);
  if (request.target) {
    target = ColumnLevels(geometry, *request.target);
    if (auto covered =
            Covers(geometry, target, columns, range, "the target", SharedSpan({*request.target}));
        !covered) {
      return covered.failure();
    }
  }

  FitProblem problem;
  problem.limits = request.limits;
  problem.range = range;
  problem.geometry = geometry;
  for (int band = 0; band < kBandsPerChannel; ++band) {
    if (request.freeBands[band]) problem.freeBands.push_back(band);
  }
  // The free bands' present settings are left out, because the fit replaces them; what remains of
  // the channel counts as given.
  const std::vector<double> fixed =
      DrawnChannelLevels(geometry, settings, request.channel, problem.freeBands);
  std::vector<double> peakingAngles, filterAngles;
  for (int t = columns.first; t <= columns.last; ++t) {
    const std::size_t i = t - geometry.FirstColumn();
    problem.columns.push_back(t);
    // Measured 3 dB, fixed curve -1 dB and target 0 dB give an offset of 2, which the free bands
    // cancel by adding up to -2 dB here.
    problem.offsets.push_back(measured[i] + fixed[i] - target[i]);
    // Angles are gathered in the same order as columns and offsets, so one index fits all of them.
    // Peaking bands and filters are evaluated at different angles, hence two lists.
    peakingAngles.push_back(PeakingEvaluationAngle(ColumnFrequency(geometry, t)));
    filterAngles.push_back(FilterEvaluationAngle(ColumnFrequency(geometry, t)));
  }
  problem.peakingPhasors = PhasorsOf(peakingAngles);
  problem.filterPhasors = PhasorsOf(filterAngles);
  return problem;
}

}  // namespace korvel
