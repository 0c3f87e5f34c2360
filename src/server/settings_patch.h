#pragma once

#include <nlohmann/json.hpp>

#include "model/dsp_settings.h"
#include "model/result.h"

namespace korvel {

// A sparse change by channel name: each channel's keys are the settings
// fields' JSON keys, by index or in units ("gainDb", "mute",
// "limiterRatio"), and "bands", an object by band number 1..8 whose keys
// are the band fields' with or without "band" before them ("freqHz",
// "bandQIndex"). Values in units snap as `korvelctl set` snaps them;
// indexes must lie in their tables and lists.
//
// The settings with the change made, or a Failure naming the place and
// what is wrong with it ("Out 2.bands.3.q: is not a number").
Result<DspSettings> ApplySettingsPatch(const DspSettings& settings, const nlohmann::json& patch);

// The patch's places as the settings now hold them, in the patch's shape.
nlohmann::json PatchedValues(const DspSettings& settings, const nlohmann::json& patch);

}  // namespace korvel
