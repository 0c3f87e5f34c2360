/*
 * Reads filter-settings text line by line into a list of filters. ParseRoomEqFilters cuts out each
 * line, FilterNumber decides whether it is a filter line and hands back what follows the colon,
 * and ReadFilter sorts those words into a RoomEqFilter. A line that FilterNumber declines is
 * skipped, but one that it accepts and ReadFilter cannot read ends the whole parse. Values are
 * checked as decimals yet kept as text.
 */
#include "cli/file_commands/room_eq_filters.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "model/decimal_text.h"
#include "model/printable_text.h"

namespace korvel {

namespace {

constexpr std::string_view kFilterWord = "Filter";
constexpr std::string_view kEqualiserWord = "Equaliser:";

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "Filter 12:" starts a filter line; "Filter Settings file" does not.
std::optional<int> FilterNumber(std::string_view line, std::string_view& rest) {
  if (!line.starts_with(kFilterWord)) return std::nullopt;
  std::string_view after = line.substr(kFilterWord.size());
  // The count of blanks after the word. At least one is required, so "Filter1:" is no filter line,
  // nor is "Filter" with nothing behind it.
  const std::size_t digits = after.find_first_not_of(' ');
  if (digits == std::string_view::npos || digits == 0) return std::nullopt;
  after.remove_prefix(digits);
  int number = 0;
  const auto [end, error] = std::from_chars(after.data(), after.data() + after.size(), number);
  // The end of the view is tested before *end is read, because "Filter 12" without a colon leaves
  // end one past the last character.
  if (error != std::errc{} || end == after.data() + after.size() || *end != ':') {
    return std::nullopt;
  }
  rest = std::string_view(end + 1, after.data() + after.size() - end - 1);
  return number;
}

// A decimal as written, with a comma read as the decimal point.
std::optional<std::string> Number(const std::string& word) {
  std::string text = word;
  std::replace(text.begin(), text.end(), ',', '.');
  if (!ParseDecimal(text)) return std::nullopt;
  return text;
}

// "ON PK Fc 38.50 Hz Gain -6.40 dB Q 4.210": the state, the type words up to
// the first value name, then each value after its name.
std::optional<RoomEqFilter> ReadFilter(int number, std::string_view rest) {
  const std::vector<std::string> words = Words(rest);
  RoomEqFilter filter;
  filter.number = number;
  if (words.empty() || (words[0] != "ON" && words[0] != "OFF")) return std::nullopt;
  filter.on = words[0] == "ON";
  std::size_t i = 1;
  for (; i < words.size() && words[i] != "Fc" && words[i] != "Gain" && words[i] != "Q"; ++i) {
    filter.type += (filter.type.empty() ? "" : " ") + words[i];
  }
  if (filter.type.empty()) return std::nullopt;
  for (; i < words.size(); ++i) {
    std::optional<std::string>* value = words[i] == "Fc"     ? &filter.frequency
                                        : words[i] == "Gain" ? &filter.gain
                                        : words[i] == "Q"    ? &filter.q
                                                             : nullptr;
    const bool unit = words[i] == "Hz" || words[i] == "dB";
    if (unit) continue;
    // Refuses an unknown word, a name given twice and a name with no word after it; the last test
    // is what lets the next line step to words[++i]. The names may come in any order.
    if (!value || value->has_value() || i + 1 == words.size()) return std::nullopt;
    *value = Number(words[++i]);
    if (!*value) return std::nullopt;
  }
  return filter;
}

}  // namespace

Result<RoomEqFilters> ParseRoomEqFilters(std::string_view text) {
  RoomEqFilters parsed;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    // npos is the largest size_t, so a last line without a newline ends at text.size(); start then
    // passes the size and the loop stops.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Skipped lines count too, so the number in a failure is the 1-based line of the text.
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with(kEqualiserWord)) {
      const auto words = Words(line.substr(kEqualiserWord.size()));
      parsed.equaliser = words.empty() ? "" : words[0];  // "Generic"
      continue;
    }
    std::string_view rest;
    const auto number = FilterNumber(line, rest);
    if (!number) continue;
    const auto filter = ReadFilter(*number, rest);
    if (!filter) {
      return Failure{0, "line " + std::to_string(lineNumber) + ": cannot read the filter \"" +
                            PrintableText(line) + "\""};
    }
    parsed.filters.push_back(*filter);
  }
  if (parsed.filters.empty())
    return Failure{0, "no \"Filter N:\" lines; not a filter-settings file"};
  return parsed;
}

}  // namespace korvel
