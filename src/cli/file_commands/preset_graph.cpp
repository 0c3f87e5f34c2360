/*
 * Builds the graph's state and curves from a preset file and can add a measurement to one channel;
 * the measurement is fitted to the columns of the curves' geometry, so the graph must exist first.
 */
#include "cli/file_commands/preset_graph.h"

#include "cli/kit/command.h"
#include "cli/kit/preset_input.h"
#include "eq/measurement_overlay.h"
#include "measurements/measurement_file.h"

namespace korvel {

PresetGraph PresetGraphFromFile(const std::string& path) {
  PresetGraph graph{ValueOrThrow(SettingsFromSinglePresetFile(ValueOrThrow(ReadInput(path)))),
                    GraphState(), ResponseCurves()};
  // Until this call the state and the curves hold only their initial values.
  RecomputeAfterImage(graph.state, graph.curves, graph.settings);
  return graph;
}

void AddMeasurement(PresetGraph& graph, int channel, const std::string& path) {
  const auto measurement =
      ParseMeasurement(ValueOrThrow(ReadInput(path, kMeasurementFileMaxBytes)));
  if (!measurement) throw std::runtime_error(InputName(path) + ": " + measurement.failure().reason);
  graph.state.measured[channel] = MeasuredColumnLevels(graph.curves.Geometry(), *measurement);
}

}  // namespace korvel
