/*
 * Reads a whole filter-settings text into a FilterFile, line by line. Numbered filter lines go
 * through ReadFilterLabel and ReadFilterSettings, and the first unreadable one ends the parse with
 * a failure.
 */
#include "filter_files/room_eq_filters.h"

#include "filter_files/filter_line.h"
#include "model/text_lines.h"

namespace korvel {

namespace {
constexpr std::string_view kTitle = "Filter Settings file";
constexpr std::string_view kEqualiserWord = "Equaliser:";
}  // namespace

bool IsRoomEqFilterText(std::string_view text) {
  return WithoutByteOrderMark(text).starts_with(kTitle);
}

Result<FilterFile> ParseRoomEqFilters(std::string_view text) {
  FilterFile parsed;
  TextLines lines(text);
  while (const auto next = lines.Next()) {
    const std::string_view line = *next;
    const int lineNumber = lines.number();
    if (line.starts_with(kEqualiserWord)) {
      const std::string_view name = TrimmedLine(line.substr(kEqualiserWord.size()));
      // Without a blank, find_first_of gives npos and substr keeps the whole name.
      parsed.equaliser = std::string(name.substr(0, name.find_first_of(" \t")));  // "Generic"
      continue;
    }
    const auto label = ReadFilterLabel(line);
    // An unnumbered "Filter:" line is passed over here, not reported as an error.
    if (!label || !label->number) continue;
    auto filter = ReadFilterSettings(label->rest);
    if (!filter) return LineFailure(lineNumber, "cannot read the filter", line);
    filter->line = lineNumber;
    filter->number = label->number;
    parsed.filters.push_back(std::move(*filter));
  }
  // Also reached when the text holds only unnumbered filter lines.
  if (parsed.filters.empty())
    return Failure{0, "no \"Filter N:\" lines; not a filter-settings file"};
  return parsed;
}

}  // namespace korvel
