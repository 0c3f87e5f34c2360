/*
 * Turns wall-clock moments into text and back. A stamp has fixed places with the largest unit
 * first, which is what makes names sort by time. Parsing goes from length to separators to digits
 * to calendar ranges, each step relying on the ones before it.
 */
#include "snapshots/local_time.h"

#include <cstdio>
#include <ctime>

namespace korvel {

namespace {

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

// The caller ensures that at + count lies within the text; a sign or a space gives nothing, as
// only digits pass.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The month indexes the table, so it must be 1 to 12. 2000 is a leap year, 1900 is not.
int DaysIn(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string DateText(const LocalTime& t, char between) {
  return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day) + between;
}

}  // namespace

LocalTime LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  // One thread asks, so the shared result of localtime is safe here.
  const std::tm* local = std::localtime(&now);
  // A failed conversion gives the default moment, midnight on 1 January 1970.
  if (local == nullptr) return {};
  return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
          local->tm_hour,        local->tm_min,     local->tm_sec};
}

std::string FileStamp(const LocalTime& t) {
  return DateText(t, '_') + TwoDigits(t.hour) + "-" + TwoDigits(t.minute) + "-" +
         TwoDigits(t.second);
}

std::optional<LocalTime> ParseFileStamp(std::string_view name) {
  // Longer names pass, as only the first 19 characters are read: "_2.txt" after the stamp does not
  // matter.
  if (name.size() < kFileStampLength) return std::nullopt;
  constexpr std::string_view kSeparators = "--_--";
  constexpr std::size_t kSeparatorAt[] = {4, 7, 10, 13, 16};
  for (int i = 0; i < 5; ++i) {
    if (name[kSeparatorAt[i]] != kSeparators[i]) return std::nullopt;
  }
  const auto year = Digits(name, 0, 4), month = Digits(name, 5, 2), day = Digits(name, 8, 2);
  const auto hour = Digits(name, 11, 2), minute = Digits(name, 14, 2), second = Digits(name, 17, 2);
  // Must precede the range checks, which dereference these values; there the month is tested
  // before DaysIn uses it as an index.
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // A moment a clock can show (a leap second too), not digits in its places.
  if (*month < 1 || *month > 12 || *day < 1 || *day > DaysIn(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 60) {
    return std::nullopt;
  }
  return LocalTime{*year, *month, *day, *hour, *minute, *second};
}

std::string ShortTimeText(const LocalTime& time, const LocalTime& today) {
  const bool sameDay =
      time.year == today.year && time.month == today.month && time.day == today.day;
  return (sameDay ? "" : DateText(time, ' ')) + TwoDigits(time.hour) + ":" + TwoDigits(time.minute);
}

}  // namespace korvel
