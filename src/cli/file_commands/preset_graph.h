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

// Reads a measurement file (or standard input for "-") into the graph as
// the channel's, as the editor window loads it. Throws std::runtime_error
// naming the file and the line that cannot be read.
void AddMeasurement(PresetGraph& graph, int channel, const std::string& path);

}  // namespace korvel
