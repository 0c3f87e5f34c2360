#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// A moment on the user's wall clock, as names and lists show it.
struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const LocalTime&) const = default;
  auto operator<=>(const LocalTime&) const = default;
};

LocalTime LocalTimeNow();

// "2026-12-25_14-02-11": names made of it sort as the moments do.
std::string FileStamp(const LocalTime& time);
inline constexpr std::size_t kFileStampLength = 19;
// The moment at the start of a name; nothing unless it starts with a stamp.
std::optional<LocalTime> ParseFileStamp(std::string_view name);

// "14:05" on the same day as `today`, else "2026-12-24 14:05".
std::string ShortTimeText(const LocalTime& time, const LocalTime& today);

}  // namespace korvel
