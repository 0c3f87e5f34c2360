/*
 * Runs a channel's fit from request to band values and applies the outcome to settings. FitChannel
 * builds the problem, lets the continuous fit propose bands, has the table search turn them into
 * table entries, and measures the error before and after. It leaves the settings untouched;
 * ApplyChannelFit writes the result into them, and MeasuredWithFit does so on a copy to predict
 * the curve.
 */
#include "fitting/channel_fit.h"

#include <algorithm>

#include "fitting/continuous_fit.h"
#include "fitting/fit_problem.h"
#include "fitting/table_search.h"
#include "model/value_tables.h"

namespace korvel {

namespace {
constexpr int kFlatGainIndex = 120;  // 0.0 dB

TableBand BandOf(const DspSettings& settings, int index) {
  return {settings.bandType[index], settings.bandFreqIndex[index], settings.ActiveBandGain(index),
          settings.bandQIndex[index]};
}
}  // namespace

Result<ChannelFit> FitChannel(const FitRequest& request, const DspSettings& settings,
                              const GraphGeometry& geometry) {
  auto problem = MakeFitProblem(request, settings, geometry);
  if (!problem) return problem.failure();
  // Filled in the order of freeBands, so before[k] is the present state of freeBands[k]; the
  // padding below relies on that.
  std::vector<TableBand> before;
  for (int band : problem->freeBands)
    before.push_back(BandOf(settings, BandIndexOf(request.channel, band)));

  const int count = static_cast<int>(problem->freeBands.size());
  std::vector<TableBand> fitted = TableSearch(*problem, ContinuousFit(*problem, count));
  // Fitted bands are handed out to the free bands in order of rising frequency, whatever order the
  // search returned them in.
  std::sort(fitted.begin(), fitted.end(),
            [](const TableBand& a, const TableBand& b) { return a.freqIndex < b.freqIndex; });

  ChannelFit fit;
  fit.channel = request.channel;
  fit.range = problem->range;
  fit.rmsBeforeDb = TableError(*problem, before);
  fit.rmsAfterDb = TableError(*problem, fitted);
  for (std::size_t k = 0; k < problem->freeBands.size(); ++k) {
    // With three free bands and two fitted, the third becomes a peaking band at 0 dB that keeps
    // its old frequency and Q, so an earlier shelf or boost there does not linger.
    TableBand value = k < fitted.size() ? fitted[k]
                                        : TableBand{kPeakingBand, before[k].freqIndex,
                                                    kFlatGainIndex, before[k].qIndex};
    fit.bands.push_back({problem->freeBands[k], value});
  }
  return fit;
}

void ApplyChannelFit(const ChannelFit& fit, DspSettings& settings) {
  for (const FittedBand& band : fit.bands) {
    const int index = BandIndexOf(fit.channel, band.band);
    settings.bandType[index] = band.value.type;
    settings.bandFreqIndex[index] = band.value.freqIndex;
    settings.bandQIndex[index] = band.value.qIndex;
    // Comes after the type is written, because the active gain is the one that belongs to the
    // band's type.
    settings.SetActiveBandGain(index, band.value.gainIndex);
  }
}

std::vector<double> MeasuredWithFit(const FitRequest& request, const DspSettings& settings,
                                    const ChannelFit& fit, const GraphGeometry& geometry) {
  DspSettings fitted = settings;
  ApplyChannelFit(fit, fitted);
  std::vector<double> levels = AveragedPositions(geometry, request.positions);
  const std::vector<double> channel = DrawnChannelLevels(geometry, fitted, fit.channel);
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i] += channel[i];
  return levels;
}

}  // namespace korvel
