#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editing/editing_session.h"
#include "model/result.h"

namespace korvel {

// The text of a filter file into the channel's bands, crossover and gain, as
// one edit (its messages raised): what was placed, snapped, clamped or left
// out, one line each. A damaged file changes nothing and fails naming the
// line.
Result<std::vector<std::string>> ImportFilterText(EditingSession& session, int channel,
                                                  std::string_view text);

// The text of a measurement file, read from `file`, as the channel's
// measurement. A damaged file changes nothing and fails naming the line.
Result<> LoadMeasurementText(EditingSession& session, int channel, std::string_view text,
                             std::string file);

}  // namespace korvel
