#include "cli/file_commands/preset_graph.h"

#include "cli/kit/command.h"
#include "cli/kit/preset_input.h"

namespace korvel {

PresetGraph PresetGraphFromFile(const std::string& path) {
  PresetGraph graph{ValueOrThrow(SettingsFromSinglePresetFile(ValueOrThrow(ReadInput(path)))),
                    GraphState(), ResponseCurves()};
  RecomputeAfterImage(graph.state, graph.curves, graph.settings);
  return graph;
}

}  // namespace korvel
