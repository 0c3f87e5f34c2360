#pragma once

#include "fitting/fit_request.h"
#include "model/result.h"

namespace korvel {

// Fails, in words, when the request leaves nothing to fit: no free band, a
// maximum Q below the table's lowest, a maximum boost below 0 dB (no band
// could even stay flat), or a range whose low end is not below its high end.
Result<void> CheckFitLimits(const FitRequest& request);

// The highest table indexes the limits allow.
int HighestGainIndex(const FitLimits& limits);
int HighestQIndex(const FitLimits& limits);

}  // namespace korvel
