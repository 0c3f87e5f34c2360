/*
 * Reduces names to upper-case keys without spaces and finds a channel by comparing its key with
 * that of the given name.
 */
#include "model/name_key.h"

#include <cctype>

#include "model/dsp_settings.h"
#include "model/value_lists.h"

namespace korvel {

std::string NameKey(std::string_view name) {
  std::string key;
  for (char c : name) {
    // toupper is undefined for a negative char, hence the cast.
    if (c != ' ') key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

std::optional<int> FindChannel(std::string_view name) {
  for (int c = 0; c < kChannelCount; ++c) {
    if (NameKey(ChannelNames[c]) == NameKey(name)) return c;
  }
  return std::nullopt;
}

}  // namespace korvel
