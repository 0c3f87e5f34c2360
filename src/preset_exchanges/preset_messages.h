#pragma once

#include <string_view>

namespace korvel {

// The comma is the full-width U+FF0C, as the processor's own tools show it.
inline constexpr std::string_view kOvertimeMessage = "overtime\xEF\xBC\x8Ctry again.";
inline constexpr std::string_view kStoreQuestionTitle = "Korvel PC Controller";
inline constexpr std::string_view kStoreQuestion = "Do you want to save this group?";
inline constexpr std::string_view kStoredMessage = "Successfully save.";

}  // namespace korvel
