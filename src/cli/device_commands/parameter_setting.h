#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The words after "set": CHANNEL, then one or more FIELD VALUE... of it, each
// field once (each band once). A band's own keys (freq, gain, q, type) go to
// the band, so the channel's gain comes before a band. Throws UsageError
// with the reason when the words do not make such settings.
std::vector<ParameterSetting> ParseParameterSettings(const Arguments& words);

// Writes the settings, in order, through the settings' one writer, which
// raises their messages (also of a value that did not change, so that it is
// sent all the same), and returns what
// each parameter is now, in the editors' formats ("Out 2: gain -3.5 dB").
// Throws std::runtime_error, changing nothing, when one does not fit the
// settings (a Q for a shelf band).
std::vector<std::string> ApplyParameterSettings(const std::vector<ParameterSetting>& settings,
                                                EditingSession& session);

}  // namespace korvel
