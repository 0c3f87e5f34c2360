#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/kit/command.h"
#include "editing/editing_session.h"

namespace korvel {

// One parameter of one channel as `korvelctl set` takes it, in the units
// people use. Parsing checks only the form; the values are snapped to the
// tables when the setting is applied to the settings read from the
// processor, as the editor fields snap what is typed into them.
struct ParameterSetting {
  enum class Kind { Gain, Delay, Mute, Polarity, Band, HighPass, LowPass, Routing, Limiter };

  int channel = 0;
  Kind kind = Kind::Gain;
  int band = 0;  // 0..7 of the channel
  // Numbers as typed: the channel gain (dB), the delay (ms), a frequency (Hz).
  std::optional<std::string> number;
  std::optional<std::string> bandGain, bandQ;
  std::optional<int> type;  // bandType, or hpfType/lpfType
  std::optional<bool> on;   // muted, or polarity inverted (Pol-)
  std::optional<int> mixSource;
  std::optional<int> threshold, attack, release, ratio;  // limiter list positions
};

// The words after "set": CHANNEL FIELD VALUE... Throws UsageError with the
// reason when they do not make one setting.
ParameterSetting ParseParameterSetting(const Arguments& words);

// Writes the setting into the settings through the editor's operations,
// which raise its message (`raise` raises a slot whose values did not
// change, so that it is sent all the same), and returns what the parameter
// is now, in the editors' formats ("Out 2: gain -3.5 dB"). Throws
// std::runtime_error, changing nothing, when the setting does not fit the
// settings (a Q for a shelf band).
std::string ApplyParameterSetting(const ParameterSetting& setting, EditingSession& session,
                                  const std::function<void(int slot)>& raise);

}  // namespace korvel
