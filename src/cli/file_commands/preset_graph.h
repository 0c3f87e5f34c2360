#pragma once

#include <string>

#include "eq/graph/graph_state.h"
#include "eq/response_curves.h"
#include "model/dsp_settings.h"

namespace korvel {

// The response graph as the program holds it right after loading a preset
// file: every point placed and every curve computed from the file's settings.
struct PresetGraph {
  DspSettings settings;
  GraphState state;
  ResponseCurves curves;
};

// Reads a single-preset file (or standard input for "-"). At korvelctl's
// outer edge: throws std::runtime_error with the reason of a failed read.
PresetGraph PresetGraphFromFile(const std::string& path);

}  // namespace korvel
