// The automatic correction on the processor's tables: a known answer, room
// measurements against the continuous optimum, the limits, the free bands,
// the same answer every time.

#include "fitting/channel_fit.h"

#include <gtest/gtest.h>

#include "fit_fixtures.h"
#include "fitting/continuous_fit.h"
#include "fitting/fit_limits.h"
#include "fitting/fit_problem.h"
#include "fitting/table_search.h"
#include "measurements/measurement_file.h"
#include "model/value_tables.h"
#include "support/sample_files.h"

namespace korvel {
namespace {

// The numbers are the type and then the table indices of frequency, gain and Q. Gain index 120 is
// flat, so the first and third band lie 30 and 15 steps to one side of it and the second 20 steps
// to the other.
const std::vector<Band> kThreeTableBands = {
    {kPeakingBand, 56, 90, 9}, {kPeakingBand, 136, 140, 19}, {kPeakingBand, 190, 105, 6}};

// One position and otherwise the defaults; a test that needs limits, a target or locked bands sets
// them on the request it gets back.
FitRequest RequestFor(Measurement measurement) {
  FitRequest request;
  request.channel = kOut1;
  request.positions = {std::move(measurement)};
  return request;
}

Measurement Sample(const std::string& name) {
  auto measurement = ParseMeasurement(SampleText(name));
  EXPECT_TRUE(measurement.ok()) << name;
  return *measurement;
}

// The measurement is the negative of what the three bands draw, so those same bands would cancel
// it and an exact answer exists in the tables. The error before the fit is checked too: with a
// measurement that was nearly flat already, a small error afterwards would prove nothing.
TEST(ChannelFit, FindsThreeTableBandsWhoseInverseWasMeasured) {
  const auto fit = FitChannel(RequestFor(InverseOf(kThreeTableBands)), DspSettings());
  ASSERT_TRUE(fit.ok()) << fit.failure().reason;
  EXPECT_GT(fit->rmsBeforeDb, 1.5);
  EXPECT_LT(fit->rmsAfterDb, 0.05);
  // The free bands are all returned, including those beyond the three that the answer needs.
  EXPECT_EQ(fit->bands.size(), 8u);
}

// The best continuous answer the test can find: the fit's own continuous
// stage, and a refinement from the table answer, whichever is lower.
double ContinuousOptimum(const FitProblem& problem, const std::vector<TableBand>& tableBands) {
  const std::vector<double> none(problem.Size(), 0.0);
  // The fit's own continuous stage sets the first mark; the refinement below can only lower it.
  double best = FitError(problem.offsets, BandLevels(problem, ContinuousFit(problem, 8)));
  std::vector<ContinuousBand> start;
  // The table answer is turned into continuous bands, so the refinement starts from values the
  // tables hold and may move away from them.
  for (const TableBand& band : tableBands) start.push_back(DrawnBand(problem.geometry, band));
  const auto refined = RefineContinuous(problem, none, start, 2000);
  const std::vector<double> levels = BandLevels(problem, refined);
  // A refined answer counts only while its summed boost stays within the limit. One that breaks
  // the limit could reach a lower error than the fit is allowed to, and the comparison would be
  // unfair.
  if (WithinSummedBoost(problem, levels)) best = std::min(best, FitError(problem.offsets, levels));
  return best;
}

// The two stages are run here only to give the optimum its starting points; the error under test
// comes from FitChannel itself. The last check has one side only, as a fit better than the optimum
// found here is no failure.
TEST(ChannelFit, RoomMeasurementsComeWithinATenthOfADecibelOfTheContinuousOptimum) {
  for (const char* name : {"room-measurement.txt", "woofer-nearfield.frd"}) {
    SCOPED_TRACE(name);
    const FitRequest request = RequestFor(Sample(name));
    const auto problem = MakeFitProblem(request, DspSettings());
    ASSERT_TRUE(problem.ok()) << problem.failure().reason;
    const std::vector<ContinuousBand> continuous = ContinuousFit(*problem, 8);
    const std::vector<TableBand> tableBands = TableSearch(*problem, continuous);
    const double optimum = ContinuousOptimum(*problem, tableBands);
    const auto fit = FitChannel(request, DspSettings());
    ASSERT_TRUE(fit.ok());
    EXPECT_LT(fit->rmsAfterDb, fit->rmsBeforeDb / 2);
    EXPECT_LT(fit->rmsAfterDb - optimum, 0.1);
  }
}

TEST(ChannelFit, HoldsTheLimitsOnEveryBandAndOnTheirSum) {
  struct Case {
    double maxBoostDb, maxQ;
    bool shelves;
  };
  // The cases reach the edges of the limits: with a maximum boost of 0 dB the bands may only cut,
  // and 0.2 is the lowest Q there is.
  for (const Case& limits : {Case{3.0, 4.0, false}, Case{0.0, 10.0, true}, Case{6.0, 1.0, true},
                             Case{1.0, 0.2, false}}) {
    SCOPED_TRACE(testing::Message() << "max boost " << limits.maxBoostDb << ", max Q "
                                    << limits.maxQ << ", shelves " << limits.shelves);
    FitRequest request = RequestFor(Sample("room-measurement.txt"));
    request.limits = {limits.maxBoostDb, limits.maxQ, limits.shelves};
    const auto fit = FitChannel(request, DspSettings());
    ASSERT_TRUE(fit.ok());
    EXPECT_LT(fit->rmsAfterDb, fit->rmsBeforeDb);
    DspSettings fitted;
    // The bands go into default settings, so these differ from plain defaults only by the fit.
    ApplyChannelFit(*fit, fitted);
    for (const FittedBand& band : fit->bands) {
      EXPECT_LE(EqGainTable[band.value.gainIndex], limits.maxBoostDb + 1e-9);
      // The Q limit is checked on peaking bands only, so a shelf's Q index is not held to it.
      if (band.value.type == kPeakingBand) {
        EXPECT_LE(QTable[band.value.qIndex], limits.maxQ + 1e-9);
      }
      if (!limits.shelves) {
        // This includes bands left flat: without shelves, not even an unused band may have a shelf
        // type.
        EXPECT_EQ(band.value.type, kPeakingBand);
      }
    }
    // The bands' sum as drawn, with the crossover and gain of the default settings taken away.
    const std::vector<double> with = DrawnLevels(fitted, kOut1);
    const std::vector<double> without = DrawnLevels(DspSettings(), kOut1);
    for (int t = kGraphGeometry.FirstColumn(); t <= kGraphGeometry.LastColumn(); ++t) {
      const double f = ColumnFrequency(kGraphGeometry, t);
      // The sum is held to the limit only inside the fitted range, so columns outside it are
      // passed over.
      if (f < fit->range.low || f > fit->range.high) continue;
      const std::size_t i = t - kGraphGeometry.FirstColumn();
      // The check per band is not enough: two bands of 3 dB at one frequency each keep a 3 dB
      // limit, but together they draw 6 dB.
      ASSERT_LE(with[i] - without[i], limits.maxBoostDb + 1e-6) << "at " << f << " Hz";
    }
  }
}

TEST(ChannelFit, ChangesTheFreeBandsOfItsChannelAloneAndTheSameWayEveryTime) {
  DspSettings settings = WithBands(
      kOut1,
      {{kPeakingBand, 40, 130, 10}, {kPeakingBand, 100, 110, 4}, {kLowShelfBand, 20, 125, 4}});
  // The settings made so far are passed on, so the first channel keeps its bands while the next
  // one gets a band that the fit must not touch.
  settings = WithBands(kOut1 + 1, {{kPeakingBand, 90, 100, 20}}, settings);
  FitRequest request = RequestFor(Sample("woofer-nearfield.frd"));
  // Bands 0 and 2 hold values and are locked, band 1 holds values and is free, and bands 3, 4 and
  // 7 are free as well. That makes the four bands expected below.
  request.freeBands = {false, true, false, true, true, false, false, true};
  const auto first = FitChannel(request, settings);
  const auto second = FitChannel(request, settings);
  ASSERT_TRUE(first.ok() && second.ok());
  ASSERT_EQ(first->bands.size(), 4u);
  DspSettings once = settings, twice = settings;
  ApplyChannelFit(*first, once);
  ApplyChannelFit(*second, twice);
  EXPECT_EQ(once, twice) << "the same input gives the same bands";
  // Compared without a tolerance: the second run has to repeat the first to the last bit.
  EXPECT_EQ(first->rmsAfterDb, second->rmsAfterDb);
  // With the free bands put back, nothing else differs.
  DspSettings restored = once;
  for (const FittedBand& band : first->bands) {
    // The fit numbers its bands within the channel, while the settings keep the bands of the
    // channels in shared arrays, hence the conversion.
    const int index = BandIndexOf(kOut1, band.band);
    restored.bandType[index] = settings.bandType[index];
    restored.bandFreqIndex[index] = settings.bandFreqIndex[index];
    // Peaking and shelf gains are stored apart, so both have to be put back, whichever type the
    // fit chose.
    restored.bandPeqGainIndex[index] = settings.bandPeqGainIndex[index];
    restored.bandShelfGainIndex[index] = settings.bandShelfGainIndex[index];
    restored.bandQIndex[index] = settings.bandQIndex[index];
  }
  // Comparing the settings whole also catches a change to a locked band, to the other channel or
  // to the channel's gain.
  EXPECT_EQ(restored, settings);
}

TEST(ChannelFit, ATargetFileIsWhatTheChannelIsFittedTo) {
  // A flat measurement and a target of three table bands (at 80 dB, which
  // is not taken away: only the error's mean is).
  std::vector<double> target = DrawnLevels(WithBands(kOut1, kThreeTableBands), kOut1);
  const std::vector<double> flat = DrawnLevels(DspSettings(), kOut1);
  // The default channel's own curve is taken away, so that the target holds the shape of the three
  // bands alone.
  for (std::size_t i = 0; i < target.size(); ++i) target[i] -= flat[i];
  FitRequest request = RequestFor(AtColumns(std::vector<double>(target.size(), 0.0), 75.0));
  // The target lies 5 dB above the measurement. If that difference counted as error, it would
  // remain after the fit and break the 0.05 dB bound.
  request.target = AtColumns(target, 80.0);
  const auto fit = FitChannel(request, DspSettings());
  ASSERT_TRUE(fit.ok()) << fit->rmsAfterDb;
  EXPECT_GT(fit->rmsBeforeDb, 1.5);
  EXPECT_LT(fit->rmsAfterDb, 0.05);
}

TEST(ChannelFit, BandsTheFitDoesNotNeedAreLeftFlat) {
  FitRequest request = RequestFor(InverseOf({kThreeTableBands[1]}));
  const auto fit = FitChannel(request, DspSettings());
  ASSERT_TRUE(fit.ok());
  EXPECT_LT(fit->rmsAfterDb, 0.05);
  int flat = 0;
  // Gain index 120 is 0 dB. Each comparison adds 1 or 0, so at least 6 flat bands out of 8 means
  // that at most two are in use.
  for (const FittedBand& band : fit->bands) flat += band.value.gainIndex == 120;
  EXPECT_GE(flat, 6) << "one band, perhaps two, cancel one band";
}

}  // namespace
}  // namespace korvel
