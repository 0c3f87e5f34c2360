#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// A word as korvelctl compares names: upper-case, without blanks, so that
// "in1", "IN 1" and "In 1" are one name.
std::string WordKey(std::string_view word);

// The ChannelIndex of a channel name ("In 1" .. "Out 4", also "In A" and
// "In B"); nothing for any other text.
std::optional<int> FindChannel(std::string_view name);

// The same, or UsageError "unknown channel 'NAME'; channels are ...".
int ChannelNamed(const std::string& name);

}  // namespace korvel
