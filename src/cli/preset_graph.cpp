/*
 * Loads a single-preset file and runs its settings, with a freshly made state and curves, through
 * RecomputeAfterImage before handing out the graph.
 */
#include "cli/preset_graph.h"

#include "cli/command.h"
#include "cli/preset_input.h"

namespace korvel {

PresetGraph PresetGraphFromFile(const std::string& path) {
  PresetGraph graph{ValueOrThrow(SettingsFromSinglePresetFile(ValueOrThrow(ReadInput(path)))),
                    GraphState(), ResponseCurves()};
  RecomputeAfterImage(graph.state, graph.curves, graph.settings);
  return graph;
}

}  // namespace korvel
