#pragma once

#include <string_view>

namespace korvel {

// Received frames are recognised by fixed substrings of the receive buffer's
// HexText (1-based positions) and by its length in characters.

// Characters 9..20: command, slot, function, group, length.
inline constexpr std::size_t kReplyKeyPosition = 9;
inline constexpr std::size_t kCommandPosition = 9;
inline constexpr std::size_t kFunctionPosition = 13;
inline constexpr std::size_t kFirstDataPosition = 21;
inline constexpr std::string_view kSyncText = "A5A5A5";

inline constexpr std::string_view kPollReplyLongKey = "52002B000014";
inline constexpr std::size_t kPollReplyLongChars = 64;
inline constexpr std::string_view kPollReplyShortKey = "52002B000008";
inline constexpr std::size_t kPollReplyShortChars = 40;
inline constexpr std::string_view kStatusReplyKey = "520021000008";
inline constexpr std::size_t kStatusReplyChars = 40;
inline constexpr std::string_view kStatusAcknowledgementKey = "510021000000";
inline constexpr std::size_t kStatusAcknowledgementChars = 24;
inline constexpr std::string_view kGenericAcknowledgementKey = "510000000000";
inline constexpr std::size_t kGenericAcknowledgementChars = 24;

// Matched on the command at 9..10 and the function at 13..14.
inline constexpr std::string_view kAcknowledgeCommand = "51";
inline constexpr std::string_view kReplyCommand = "52";
inline constexpr std::string_view kChannelCopyFunction = "24";
inline constexpr std::size_t kCopyAcknowledgementChars = 24;
inline constexpr std::string_view kCurrentSettingsFunction = "28";
inline constexpr std::string_view kStoredImageFunction = "29";
inline constexpr std::size_t kImageReplyChars = 1128;

// Matched on characters 9..14.
inline constexpr std::string_view kPresetNamesPrefix = "520026";
inline constexpr std::size_t kPresetNamesReplyChars = 824;

}  // namespace korvel
