#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/preset_slots.h"

namespace korvel {

// The processor's 20 preset names, slot 1 first; raw 8-bit text (the
// windows show them as Latin-1 plain text).
using PresetNames = std::array<std::string, kPresetSlotCount>;

// The names of a names reply: 20 fields of 20 bytes at characters 21..820,
// each up to its first zero byte.
PresetNames DecodePresetNames(std::string_view replyText);

// The device preset list: "Pre1:" + name of slot 1, ... "Pre20:" + name.
std::vector<std::string> PresetListEntries(const PresetNames& names);

// The active preset a status reply reports in its first data byte; 0 is
// taken as 1.
int ActivePresetOfStatus(int dataByte);

// The preset list entry of the active preset; -1 when the number has none.
int PresetListIndex(int activePreset);

}  // namespace korvel
