/*
 * Turns a finished measurement into text: header lines that start with "*", then one line of
 * frequency and level per point. MeasurementExport appends to a single string in output order,
 * passing free text through Named and the plan's decimal values through Formatted. No state is
 * kept between calls.
 */
#include "measuring/measurement_export.h"

#include <cstdio>

#include "model/printable_text.h"
#include "model/program_version.h"

namespace korvel {

namespace {

// The fractions must match those OctaveFraction averages over, or the header misstates the data. A
// value outside the enum reads "none", just as OctaveFraction gives it no smoothing.
std::string SmoothingName(Smoothing smoothing) {
  switch (smoothing) {
    case Smoothing::None:
      return "none";
    case Smoothing::Twelfth:
      return "1/12 octave";
    case Smoothing::Sixth:
      return "1/6 octave";
    case Smoothing::Third:
      return "1/3 octave";
  }
  return "none";
}

// `format` must hold a single conversion, for a double. Text beyond 63 characters is cut, not
// written past the buffer.
std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A device's or file's name on one header line: a line end in it would end
// the comment and break the file.
std::string Named(const std::string& name, const char* otherwise) {
  return name.empty() ? otherwise : PrintableText(name);
}

}  // namespace

std::string MeasurementExport(const Measurement& response, const MeasurementOrigin& origin) {
  const SweepPlan& plan = origin.plan;
  std::string text;
  text += "* Measured by " + std::string(kPackageName) + " " + std::string(kProgramVersion) + "\n";
  text += "* Output: " + Named(origin.output, "unnamed") + "\n";
  text += "* Date: " + Named(origin.when, "unknown") + "\n";
  text += "* Playback device: " + Named(origin.playback, "the system's default") + "\n";
  text += "* Recording device: " + Named(origin.capture, "the system's default") + "\n";
  text += "* Sweep: exponential, " + Formatted("%g", plan.startHz) + " Hz to " +
          Formatted("%g", plan.endHz) + " Hz, " + Formatted("%g", plan.seconds) + " s, peak " +
          Formatted("%g", plan.levelDb) + " dBFS, " + std::to_string(plan.sampleRate) +
          " Hz sample rate\n";
  text += "* Averages: " + std::to_string(origin.averages) + "\n";
  text += "* Smoothing: " + SmoothingName(origin.smoothing) + "\n";
  text += "* Calibration: " + Named(origin.calibrationFile, "none") + "\n";
  text += "* Frequency (Hz), level (dB)\n";
  // One index reads both vectors, so levels must be at least as long as frequencies;
  // FrequencyResponse appends to them in pairs.
  for (std::size_t i = 0; i < response.frequencies.size(); ++i) {
    text += Formatted("%.4f", response.frequencies[i]) + " " +
            Formatted("%.4f", response.levels[i]) + "\n";
  }
  return text;
}

}  // namespace korvel
