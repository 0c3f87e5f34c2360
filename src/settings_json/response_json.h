#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "eq/response_curves.h"
#include "model/dsp_settings.h"

namespace korvel {

// "In 1" -> "in1_db", the key of a channel's level.
std::string LevelKey(int channel);

// One column of the response plot: {"column", "frequency_hz", "in1_db",
// ... "out4_db"}, the levels of the settings' curves there.
nlohmann::json ResponseRow(const ResponseCurves& curves, const DspSettings& settings, int column);

// Every column's row, the plot's first column to its last.
nlohmann::json ResponseRows(const ResponseCurves& curves, const DspSettings& settings);

}  // namespace korvel
