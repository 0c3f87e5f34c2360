#pragma once

namespace korvel {

// Why a measurement could not be made, as the Failure's code, so that the
// caller can name the device in its own words ("No sound came back from
// the microphone ...").
enum class RecordingFault : int {
  Silent = 3501,  // nothing came back
  Clipped,        // peaks at full scale
  TooShort,       // fewer frames than the sweep and its tail
  NotANumber,     // NaN or infinite samples
  BadPlan,        // the sweep's plan is out of range
  BadTakes,       // no take, or takes of different lengths
  MissingPart,    // the program's FFT part could not be loaded
};

inline bool IsFault(int code, RecordingFault fault) { return code == static_cast<int>(fault); }

}  // namespace korvel
