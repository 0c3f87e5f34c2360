// libFuzzer target: any file given as a measurement. It must be refused, or
// read as points of finite levels at rising frequencies above 0 Hz, whose
// levels at the plot's columns are finite or NaN (not drawn).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "eq/measurement_overlay.h"
#include "measurements/measurement_file.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto measurement = ParseMeasurement(text);
  if (!measurement) return 0;
  const auto& f = measurement->frequencies;
  if (f.empty() || f.size() != measurement->levels.size()) std::abort();
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (!(f[i] > 0) || !std::isfinite(measurement->levels[i])) std::abort();
    if (i > 0 && !(f[i] > f[i - 1])) std::abort();
  }
  for (double level : MeasuredColumnLevels(kGraphGeometry, *measurement)) {
    if (std::isinf(level)) std::abort();
  }
  return 0;
}
