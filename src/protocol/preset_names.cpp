/*
 * Reads the preset names and the active preset number from replies and prepares them for the
 * preset list, whose entries count from 0 while slots count from 1.
 */
#include "protocol/preset_names.h"

#include "model/hex.h"
#include "protocol/hex_text.h"
#include "protocol/message_catalogue.h"
#include "protocol/reply_keys.h"

namespace korvel {

PresetNames DecodePresetNames(std::string_view replyText) {
  PresetNames names;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // A byte takes two characters, so fields are 40 long and the one for k = 1 starts at 61. A
    // reply that ends early gives short or empty fields, and names beyond its end stay empty.
    const std::string_view field =
        Mid(replyText, kFirstDataPosition + 2 * kPresetNameBytes * k, 2 * kPresetNameBytes);
    for (std::size_t i = 0; i + 1 < field.size(); i += 2) {
      const auto byte = HexToInt(field.substr(i, 2));
      if (!byte || *byte == 0) break;
      names[k] += static_cast<char>(*byte);
    }
  }
  return names;
}

std::vector<std::string> PresetListEntries(const PresetNames& names) {
  std::vector<std::string> entries;
  for (std::size_t k = 0; k < names.size(); ++k) {
    entries.push_back("Pre" + std::to_string(k + 1) + ":" + names[k]);
  }
  return entries;
}

int ActivePresetOfStatus(int dataByte) { return dataByte < 1 ? 1 : dataByte; }

int PresetListIndex(int activePreset) { return IsPresetSlot(activePreset) ? activePreset - 1 : -1; }

}  // namespace korvel
