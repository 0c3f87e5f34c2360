#pragma once

#include <string>
#include <vector>

#include "model/dsp_settings.h"

namespace korvel {

// One field value that differs between two settings.
struct SettingChange {
  std::string field;  // the model field, as in the JSON of show
  int index = 0;      // into that field
  int from = 0;
  int to = 0;
  std::string channel;   // "Out 2"
  std::string part;      // "", "HPF", "LPF", "band 3", "routing", "limiter"
  std::string fromText;  // "1000 Hz", "-3.2 dB", "Q 1.0", "muted"
  std::string toText;
};

// Every field that differs, channel by channel in the order show lists them.
std::vector<SettingChange> CompareSettings(const DspSettings& a, const DspSettings& b);

// The changes as a person reads them, a line per channel part:
// "Out 2 band 3: 1000 Hz → 1240 Hz, -3.2 dB → -2.0 dB".
std::vector<std::string> DescribeChanges(const std::vector<SettingChange>& changes);

}  // namespace korvel
