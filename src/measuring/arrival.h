#pragma once

#include "measuring/impulse_response.h"

namespace korvel {

// When the sound arrives: the impulse response's onset, sub-sample, in ms
// from sample 0.
double ArrivalMs(const ImpulseResponse& ir);

}  // namespace korvel
