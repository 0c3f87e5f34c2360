#pragma once

#include <string_view>

namespace korvel {

// The comma is the full-width U+FF0C, as the processor's own tools show it.
inline constexpr std::string_view kOvertimeMessage = "overtime\xEF\xBC\x8Ctry again.";
inline constexpr std::string_view kStoreQuestionTitle = "Korvel PC Controller";
inline constexpr std::string_view kStoreQuestion = "Do you want to save this group?";
inline constexpr std::string_view kStoredMessage = "Successfully save.";
// A preset or file exchange pressed while another runs: two at once would
// mix their replies, so the second is refused.
inline constexpr std::string_view kExchangeBusyMessage =
    "The processor is still busy with the last preset exchange. Press again when it has ended.";

}  // namespace korvel
