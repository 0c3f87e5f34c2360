/*
 * Looks channels up by name, comparing the WordKey of the typed word with that of each known name;
 * ChannelNamed turns a miss into a UsageError that lists the names.
 */
#include "cli/channel_name.h"

#include <cctype>

#include "cli/command.h"
#include "model/dsp_settings.h"
#include "model/printable_text.h"
#include "model/value_lists.h"

namespace korvel {

std::string WordKey(std::string_view word) {
  std::string key;
  for (char c : word) {
    // toupper is undefined for negative values, hence the cast. Only the space is dropped; a tab
    // stays in the key.
    if (c != ' ') key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

std::optional<int> FindChannel(std::string_view name) {
  const std::string key = WordKey(name);
  // The inputs are also called In A and In B.
  if (key == "INA") return 0;
  if (key == "INB") return 1;
  for (int c = 0; c < kChannelCount; ++c) {
    if (WordKey(ChannelNames[c]) == key) return c;
  }
  return std::nullopt;
}

int ChannelNamed(const std::string& name) {
  if (const auto channel = FindChannel(name)) return *channel;
  std::string known;
  for (int c = 0; c < kChannelCount; ++c) known += (c ? ", " : "") + std::string(ChannelNames[c]);
  throw UsageError("unknown channel '" + PrintableText(name) + "'; channels are " + known);
}

}  // namespace korvel
