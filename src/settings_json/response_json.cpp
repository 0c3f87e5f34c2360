/*
 * Builds the response plot as JSON, one row for each graph column, with the frequency and every
 * channel's level from the curves.
 */
#include "settings_json/response_json.h"

#include <cctype>

#include "eq/graph/graph_geometry.h"
#include "model/value_lists.h"

namespace korvel {

std::string LevelKey(int channel) {
  std::string key;
  for (char c : ChannelNames[channel]) {
    // Drops spaces, so "Out 4" gives "out4_db". The cast is needed because tolower takes no
    // negative values.
    if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key + "_db";
}

nlohmann::json ResponseRow(const ResponseCurves& curves, const DspSettings& settings, int column) {
  nlohmann::json row = {{"column", column},
                        {"frequency_hz", ColumnFrequency(curves.Geometry(), column)}};
  for (int c = 0; c < kChannelCount; ++c) {
    row[LevelKey(c)] = curves.ChannelLevelAt(c, column, settings);
  }
  return row;
}

nlohmann::json ResponseRows(const ResponseCurves& curves, const DspSettings& settings) {
  nlohmann::json rows = nlohmann::json::array();
  const GraphGeometry& geometry = curves.Geometry();
  // Both ends belong to the plot, hence the inclusive test.
  for (int t = geometry.FirstColumn(); t <= geometry.LastColumn(); ++t) {
    rows.push_back(ResponseRow(curves, settings, t));
  }
  return rows;
}

}  // namespace korvel
