/*
 * Writes the response levels of a preset file as a table with one row per plot column, either CSV
 * or JSON. The options are checked before a file is read, then the graph is loaded and, on
 * request, a measurement is added to one channel of it. Both formats walk the same columns and
 * take the two measured values from one helper. The output is collected whole and written at the
 * end, so a failure while building it leaves no partial table.
 */
#include "cli/file_commands/response_command.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/file_commands/preset_graph.h"
#include "cli/kit/standard_output.h"
#include "eq/graph/graph_geometry.h"
#include "model/value_lists.h"
#include "settings_json/response_json.h"

namespace korvel {

namespace {

// Three decimals, and no "-0.000" for a level that only rounding made negative.
std::string Fixed3(double value) {
  char text[32];
  // For example, -0.0004 prints as "0.000", while -0.0006 still rounds to "-0.001".
  std::snprintf(text, sizeof text, "%.3f", std::abs(value) < 0.0005 ? 0.0 : value);
  return text;
}

// The measured channel's two extra columns at a plot column: the normalised
// measurement and it plus the channel's level; nothing outside its range.
struct MeasuredAt {
  std::optional<double> measured;
  std::optional<double> corrected;
};

// The stored measurement starts at index 0 for the first plot column, hence the subtraction;
// `column` must lie within the geometry's columns. NaN marks a column without a measured value and
// leaves both results empty.
MeasuredAt Measured(const PresetGraph& graph, int channel, int column) {
  const double measured =
      graph.state.measured[channel][column - graph.curves.Geometry().FirstColumn()];
  if (std::isnan(measured)) return {};
  return {measured, measured + graph.curves.ChannelLevelAt(channel, column, graph.settings)};
}

// An empty cell still gets its comma from the caller, so rows keep the same number of cells as the
// header.
std::string CsvCell(const std::optional<double>& value) { return value ? Fixed3(*value) : ""; }

nlohmann::json JsonValue(const std::optional<double>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

int Response(const Arguments& args) {
  const CommandLine line =
      ParseCommandLine("response", args, {"FILE"}, {"--measurement", "--channel"}, {"--json"});
  const bool json = line.Flag("--json");
  const auto measurementPath = line.Value("--measurement");
  const auto channelName = line.Value("--channel");
  if (measurementPath.has_value() != channelName.has_value()) {
    throw UsageError("response: --measurement M and --channel NAME go together");
  }
  // Standard input can be read through only once, so it cannot serve both files.
  if (line.operands[0] == "-" && measurementPath == "-") {
    throw UsageError("response: only one of FILE and M can be \"-\"");
  }
  PresetGraph graph = PresetGraphFromFile(line.operands[0]);
  const bool measured = channelName.has_value();
  // The 0 is a mere filler: the channel is used only where `measured` is true.
  const int measuredChannel = measured ? ChannelNamed(*channelName) : 0;
  if (measured) AddMeasurement(graph, measuredChannel, *measurementPath);
  const GraphGeometry& geometry = graph.curves.Geometry();

  if (json) {
    nlohmann::json rows = nlohmann::json::array();
    for (int t = geometry.FirstColumn(); t <= geometry.LastColumn(); ++t) {
      nlohmann::json row = ResponseRow(graph.curves, graph.settings, t);
      if (measured) {
        const MeasuredAt at = Measured(graph, measuredChannel, t);
        // These two values go out unrounded, unlike the CSV cells with their three decimals.
        row["measured"] = JsonValue(at.measured);
        row["corrected"] = JsonValue(at.corrected);
      }
      rows.push_back(std::move(row));
    }
    WriteStandardOutput(rows.dump(2) + "\n");
    return 0;
  }

  std::string out = "column,frequency_hz";
  for (int c = 0; c < kChannelCount; ++c) out.append(",").append(LevelKey(c));
  if (measured) out += ",measured,corrected";
  out += "\n";
  for (int t = geometry.FirstColumn(); t <= geometry.LastColumn(); ++t) {
    // The cells must follow the order of the header line above: column, frequency, channels, then
    // the measured pair.
    out.append(std::to_string(t)).append(",").append(Fixed3(ColumnFrequency(geometry, t)));
    for (int c = 0; c < kChannelCount; ++c) {
      out.append(",").append(Fixed3(graph.curves.ChannelLevelAt(c, t, graph.settings)));
    }
    if (measured) {
      const MeasuredAt at = Measured(graph, measuredChannel, t);
      out.append(",").append(CsvCell(at.measured)).append(",").append(CsvCell(at.corrected));
    }
    out += "\n";
  }
  WriteStandardOutput(out);
  return 0;
}

}  // namespace korvel
