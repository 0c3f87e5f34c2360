#pragma once

#include <array>

#include "model/dsp_settings.h"

namespace korvel {

// Every value of DspSettings in one row, field by field in the order of
// ForEachSettingsField, so that two settings compare, and one changes,
// value by value.
inline constexpr int kSettingsValueCount = 8 * kChannelCount + 5 * kOutputCount + 5 * kBandCount;
using SettingsValues = std::array<int, kSettingsValueCount>;

SettingsValues ValuesOf(const DspSettings& settings);
void SetValue(DspSettings& settings, int position, int value);

// The parameter slot (1..64) whose message carries the value.
int SlotOfValue(int position);

}  // namespace korvel
