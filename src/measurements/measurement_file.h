#pragma once

#include <cstddef>
#include <string_view>

#include "measurements/measurement.h"
#include "model/result.h"

namespace korvel {

// A measurement file is read only up to this size (a 1/96-octave export is
// about 50 kB; a linear one of 65536 points about 2.5 MB).
inline constexpr std::size_t kMeasurementFileMaxBytes = 16 * 1024 * 1024;

// The text a room-measurement program exports ("Export measurement as
// text") or an FRD file: "*" comment lines and blank lines, then frequency,
// level and usually phase per line. Columns are separated by blanks, tabs,
// commas or semicolons; where they are separated otherwise, a comma is the
// decimal separator. CR LF or LF; UTF-8, or UTF-16 with its byte-order
// mark. A line that is neither a comment nor
// numbers, a frequency that is not above the one before, or no point at
// all fails with the line's number.
Result<Measurement> ParseMeasurement(std::string_view text);

}  // namespace korvel
