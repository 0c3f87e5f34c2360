#include <algorithm>
#include <cmath>
#include <string>

#include "measurements/measurement_file.h"
#include "measuring/frequency_response.h"
#include "model/text_lines.h"

namespace korvel {

Result<Measurement> ParseCalibration(std::string_view text) {
  if (text.size() > kCalibrationFileMaxBytes) {
    return Failure{0, "larger than " + std::to_string(kCalibrationFileMaxBytes / (1024 * 1024)) +
                          " MB; not a calibration file"};
  }
  // UTF-16 (after its byte-order mark) only the measurement reader reads.
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return ParseMeasurement(text);
  // "#" comments, and the quoted first line microphones' files often hold
  // ("Sens Factor =..."), become blank lines, which keep the numbers of the
  // lines the measurement reader reports.
  std::string lines;
  lines.reserve(text.size());
  TextLines reader(text);
  while (const auto line = reader.Next()) {
    const std::string_view trimmed = TrimmedLine(*line);
    if (!trimmed.starts_with('#') && !trimmed.starts_with('"')) lines += trimmed;
    lines += '\n';
  }
  return ParseMeasurement(lines);
}

void ApplyCalibration(Measurement& response, const Measurement& calibration) {
  const auto& frequencies = calibration.frequencies;
  const auto& levels = calibration.levels;
  if (frequencies.empty()) return;
  for (std::size_t i = 0; i < response.frequencies.size(); ++i) {
    const double frequency = response.frequencies[i];
    const auto above = std::upper_bound(frequencies.begin(), frequencies.end(), frequency);
    double correction = 0;
    if (above == frequencies.begin()) {
      correction = levels.front();
    } else if (above == frequencies.end()) {
      correction = levels.back();
    } else {
      const auto j = static_cast<std::size_t>(above - frequencies.begin());
      const double t =
          std::log(frequency / frequencies[j - 1]) / std::log(frequencies[j] / frequencies[j - 1]);
      correction = levels[j - 1] + t * (levels[j] - levels[j - 1]);
    }
    response.levels[i] -= correction;
  }
}

}  // namespace korvel
