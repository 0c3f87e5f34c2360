#pragma once

#include <string>

#include "model/dsp_settings.h"

namespace korvel {

// The settings as a person reads them: per channel gain, delay, switches,
// crossover and bands; per output the routing and the limiter.
std::string SettingsReport(const DspSettings& settings);

}  // namespace korvel
