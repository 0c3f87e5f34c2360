#include "cli/file_commands/response_command.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/file_commands/preset_graph.h"
#include "cli/kit/standard_output.h"
#include "eq/graph/graph_geometry.h"
#include "model/value_lists.h"

namespace korvel {

namespace {

// "In 1" -> "in1_db".
std::string LevelKey(int channel) {
  std::string key;
  for (char c : ChannelNames[channel]) {
    if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key + "_db";
}

// Three decimals, and no "-0.000" for a level that only rounding made negative.
std::string Fixed3(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", std::abs(value) < 0.0005 ? 0.0 : value);
  return text;
}

}  // namespace

int Response(const Arguments& args) {
  const CommandLine line = ParseCommandLine("response", args, {"FILE"}, {}, {"--json"});
  const bool json = line.Flag("--json");
  const PresetGraph graph = PresetGraphFromFile(line.operands[0]);
  const GraphGeometry& geometry = graph.curves.Geometry();

  if (json) {
    nlohmann::json rows = nlohmann::json::array();
    for (int t = geometry.FirstColumn(); t <= geometry.LastColumn(); ++t) {
      nlohmann::json row = {{"column", t}, {"frequency_hz", ColumnFrequency(geometry, t)}};
      for (int c = 0; c < kChannelCount; ++c) {
        row[LevelKey(c)] = graph.curves.ChannelLevelAt(c, t, graph.settings);
      }
      rows.push_back(std::move(row));
    }
    WriteStandardOutput(rows.dump(2) + "\n");
    return 0;
  }

  std::string out = "column,frequency_hz";
  for (int c = 0; c < kChannelCount; ++c) out.append(",").append(LevelKey(c));
  out += "\n";
  for (int t = geometry.FirstColumn(); t <= geometry.LastColumn(); ++t) {
    out.append(std::to_string(t)).append(",").append(Fixed3(ColumnFrequency(geometry, t)));
    for (int c = 0; c < kChannelCount; ++c) {
      out.append(",").append(Fixed3(graph.curves.ChannelLevelAt(c, t, graph.settings)));
    }
    out += "\n";
  }
  WriteStandardOutput(out);
  return 0;
}

}  // namespace korvel
