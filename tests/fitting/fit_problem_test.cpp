// What a fit reads: positions averaged as power, the range, and the reasons
// a request cannot be fitted.

#include "fitting/fit_problem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eq/measurement_overlay.h"
#include "fit_fixtures.h"

namespace korvel {
namespace {

// Flat at `level` from `low` to `high` Hz, with a step of `step` dB above 1 kHz.
Measurement Flat(double low, double high, double level, double step = 0) {
  // The points lie 48 to the octave, and the loop stops short of the high end, which is then added
  // exactly. The measurement therefore ends at the frequency asked for, which the messages checked
  // below rely on.
  Measurement m;
  for (double f = low; f < high; f *= std::pow(2.0, 1.0 / 48)) m.frequencies.push_back(f);
  m.frequencies.push_back(high);
  for (double f : m.frequencies) m.levels.push_back(level + (f > 1000 ? step : 0));
  return m;
}

TEST(FitProblem, PositionsAreNormalisedThenAveragedAsPowerWhereAllOfThemReach) {
  // Each is normalised by its own 200 Hz .. 2 kHz mean, so the 20 dB
  // between their levels goes; their steps above 1 kHz do not.
  const Measurement near = Flat(20, 20000, 90, 6), far = Flat(50, 10000, 70, 0);
  // The first position alone, already normalised, gives the value to expect from the average
  // without working out its mean here.
  const std::vector<double> one = MeasuredColumnLevels(kGraphGeometry, near);
  const std::vector<double> averaged = AveragedPositions(kGraphGeometry, {near, far});
  for (int t = kGraphGeometry.FirstColumn(); t <= kGraphGeometry.LastColumn(); ++t) {
    const std::size_t i = t - kGraphGeometry.FirstColumn();
    const double f = ColumnFrequency(kGraphGeometry, t);
    if (f < 50 || f > 10000) {
      EXPECT_TRUE(std::isnan(averaged[i])) << f << " Hz: not every position reaches it";
    } else if (f > 1050) {
      // The second position is flat, so it is 0 dB once normalised, a power of 1: that is the 1 in
      // the sum. With the first at 4 dB the powers are 2.51 and 1, their mean is 1.76, and the
      // result is 2.4 dB, not the 2 dB that averaging decibels would give.
      const double expected = 10 * std::log10((std::pow(10.0, one[i] / 10) + 1) / 2);
      EXPECT_NEAR(averaged[i], expected, 1e-9) << f << " Hz";
    }
  }
}

TEST(FitProblem, AveragingHugeLevelsDoesNotOverflow) {
  // 10^(L/10) overflows a double above about 3080 dB; the mean must not.
  const Measurement loud = Flat(20, 20000, 0, 8000);
  const std::vector<double> one = MeasuredColumnLevels(kGraphGeometry, loud);
  const std::vector<double> averaged = AveragedPositions(kGraphGeometry, {loud, loud});
  for (std::size_t i = 0; i < averaged.size(); ++i) {
    // Columns the measurement does not reach have no level and cannot be compared.
    if (!std::isnan(one[i])) {
      EXPECT_NEAR(averaged[i], one[i], 1e-6) << "column " << i;
    }
  }
}

TEST(FitProblem, TheDefaultRangeIsTheAudibleOneCutToWhatThePositionsShare) {
  FitRequest request;
  request.channel = kOut1;
  request.positions = {Flat(10, 30000, 80), Flat(45, 12000, 80)};
  const auto problem = MakeFitProblem(request, DspSettings());
  ASSERT_TRUE(problem.ok()) << problem.failure().reason;
  // The shared part begins at 45 Hz, where the second position starts. The range's end may lie
  // slightly inside it, as the graph's columns need not fall on 45 Hz exactly.
  EXPECT_GE(problem->range.low, 45);
  EXPECT_LT(problem->range.low, 46);
  EXPECT_LE(problem->range.high, 12000);
  EXPECT_GT(problem->range.high, 11800);
  // This position reaches beyond 20 Hz and 20 kHz at both ends, so here the audible range is what
  // limits the fit.
  request.positions = {Flat(10, 30000, 80)};
  const auto wide = MakeFitProblem(request, DspSettings());
  EXPECT_DOUBLE_EQ(wide->range.low, 20);
  EXPECT_DOUBLE_EQ(wide->range.high, 20000);
  EXPECT_EQ(wide->Size(), 768u);
  request.positions = {Flat(10, 12000, 80)};
  // Only the low end is given. It is kept exactly as it is, while the open high end still follows
  // the measurement.
  request.low = 100;
  const auto lowGiven = MakeFitProblem(request, DspSettings());
  EXPECT_DOUBLE_EQ(lowGiven->range.low, 100) << "the end given";
  EXPECT_GT(lowGiven->range.high, 11800) << "the other cut to the measurement";
}

TEST(FitProblem, WhatCannotBeFittedIsSaidInWords) {
  struct Case {
    const char* what;
    void (*change)(FitRequest&);
    const char* reason;
  };
  // An end that the request gives is not cut to the measurement but refused when it lies outside,
  // whereas an open end is cut. So a low end of 50 Hz fails, and its message shows the high end as
  // 9997 Hz, just inside the measurement's 10000 Hz.
  const Case cases[] = {
      {"no position", [](FitRequest& r) { r.positions.clear(); }, "no measurement to fit"},
      {"a range beyond the measurement", [](FitRequest& r) { r.low = 20, r.high = 20000; },
       "the measurement covers 100 Hz to 10000 Hz, not the range 20.0 Hz to 20000 Hz"},
      {"positions that share nothing",
       [](FitRequest& r) { r.positions.push_back(Flat(12000, 20000, 80)); },
       "what the measurements share covers nothing from 20 Hz to 20000 Hz"},
      {"a range without a column", [](FitRequest& r) { r.low = 1000, r.high = 1001; },
       "the range 1000 Hz to 1001 Hz holds no column of the graph"},
      {"a low end beyond the measurement", [](FitRequest& r) { r.low = 50; },
       "the measurement covers 100 Hz to 10000 Hz, not the range 50.0 Hz to 9997 Hz"},
      {"a range upside down", [](FitRequest& r) { r.low = 2000, r.high = 1000; },
       "the range's low end must lie below its high end"},
      {"a target that ends early", [](FitRequest& r) { r.target = Flat(100, 2000, 0); },
       "the target covers 100 Hz to 2000 Hz, not the range 100 Hz to 9997 Hz"},
      {"no free band", [](FitRequest& r) { r.freeBands.fill(false); }, "no band is free to fit"},
      {"a maximum Q below the table", [](FitRequest& r) { r.limits.maxQ = 0.1; },
       "a maximum Q below 0.2, the lowest there is, leaves nothing to fit"},
      {"a maximum boost below 0 dB", [](FitRequest& r) { r.limits.maxBoostDb = -1; },
       "a maximum boost below 0 dB leaves nothing to fit: no band could stay flat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a request with one position from 100 Hz to 10000 Hz, and its function
    // then changes one thing, so the reason can come only from that change.
    FitRequest request;
    request.channel = kOut1;
    request.positions = {Flat(100, 10000, 80)};
    c.change(request);
    const auto problem = MakeFitProblem(request, DspSettings());
    ASSERT_FALSE(problem.ok());
    // The whole message is compared, so the way its frequencies are rounded is fixed as well.
    EXPECT_EQ(problem.failure().reason, c.reason);
  }
}

}  // namespace
}  // namespace korvel
