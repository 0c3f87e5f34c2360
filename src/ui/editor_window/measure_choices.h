#pragma once

#include <string>

namespace korvel {

// What the measure and align boxes were last set to, one set for every
// output (one microphone, one sound card), kept between runs.
struct MeasureChoices {
  std::string playbackId, captureId;  // empty: the system's defaults
  std::string level = "-20";          // dBFS, as typed (a point for the decimals)
  int seconds = 5;                    // 1..10
  int averages = 1;                   // 1..8
  int smoothing = 0;                  // none, 1/12, 1/6, 1/3 octave
  std::string calibrationFile;        // empty: none
  bool alone = true;
  bool loopback = false;  // the capture device's second input is a loopback reference
};

}  // namespace korvel
