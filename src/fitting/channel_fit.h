#pragma once

#include <vector>

#include "fitting/fit_bands.h"
#include "fitting/fit_request.h"
#include "model/result.h"

namespace korvel {

struct FittedBand {
  int band = 0;  // 0..7 of the channel
  TableBand value;
};

// Every free band of the channel with its new values (those the fit does
// not need flat at 0 dB), and the error before and after in dB over the
// range used.
struct ChannelFit {
  int channel = 0;
  std::vector<FittedBand> bands;
  double rmsBeforeDb = 0;
  double rmsAfterDb = 0;
  FrequencyRange range;
};

// Fits the request's free bands on the tables against what the graph draws
// of the channel in `settings`. The same input always gives the same bands.
Result<ChannelFit> FitChannel(const FitRequest& request, const DspSettings& settings,
                              const GraphGeometry& geometry = kGraphGeometry);

// The free bands take the fitted type, frequency, Q and the gain of that type.
void ApplyChannelFit(const ChannelFit& fit, DspSettings& settings);

// "measured + fit" at every column of the graph: the request's positions
// averaged, plus the channel with the fitted bands; NaN where not measured.
std::vector<double> MeasuredWithFit(const FitRequest& request, const DspSettings& settings,
                                    const ChannelFit& fit,
                                    const GraphGeometry& geometry = kGraphGeometry);

}  // namespace korvel
