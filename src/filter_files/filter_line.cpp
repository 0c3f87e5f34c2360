/*
 * Takes one text line apart in two steps. ReadFilterLabel peels off the word, the optional number
 * and the colon and returns a view into the caller's text, so that text must outlive the label.
 * ReadFilterSettings then splits such a remainder at blanks and fills a FileFilter, whose line and
 * number stay for the caller to set. Both answer unusable text with an empty optional and no
 * reason.
 */
#include "filter_files/filter_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "model/decimal_text.h"

namespace korvel {

namespace {

constexpr std::string_view kFilterWord = "Filter";

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  constexpr std::string_view kBlanks = " \t";
  for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    // The last word has no blank after it; the npos found there is cut down to the text's size.
    const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

bool IsValueName(std::string_view word) { return word == "Fc" || word == "Gain" || word == "Q"; }

}  // namespace

std::string FileFilter::Label() const {
  if (number) return std::string(kFilterWord) + " " + std::to_string(*number);
  return std::string(kFilterWord) + " on line " + std::to_string(line);
}

std::optional<FilterLabel> ReadFilterLabel(std::string_view line) {
  if (!line.starts_with(kFilterWord)) return std::nullopt;
  std::string_view after = line.substr(kFilterWord.size());
  const std::size_t digits = after.find_first_not_of(" \t");
  if (digits == std::string_view::npos) return std::nullopt;
  if (after[digits] == ':') return FilterLabel{std::nullopt, after.substr(digits + 1)};
  // The colon test above comes first, so "Filter:" has already been accepted by now.
  if (digits == 0) return std::nullopt;  // "Filters:", "FilterX"
  after.remove_prefix(digits);
  int number = 0;
  const auto [end, error] = std::from_chars(after.data(), after.data() + after.size(), number);
  // The end is tested before *end is read. The colon must touch the digits: "Filter 12 :" is
  // refused.
  if (error != std::errc{} || end == after.data() + after.size() || *end != ':') {
    return std::nullopt;
  }
  return FilterLabel{number, std::string_view(end + 1, after.data() + after.size() - end - 1)};
}

std::optional<std::string> DecimalWord(std::string_view word) {
  std::string text(word);
  std::replace(text.begin(), text.end(), ',', '.');
  if (!ParseDecimal(text)) return std::nullopt;
  return text;
}

std::optional<FileFilter> ReadFilterSettings(std::string_view rest) {
  const std::vector<std::string_view> words = Words(rest);
  FileFilter filter;
  if (words.empty() || (words[0] != "ON" && words[0] != "OFF")) return std::nullopt;
  filter.on = words[0] == "ON";
  std::size_t i = 1;
  // With "ON LS 6dB Fc 100", the type becomes "LS 6dB" and i stops at "Fc".
  for (; i < words.size() && !IsValueName(words[i]); ++i) {
    filter.type += std::string(filter.type.empty() ? "" : " ") + std::string(words[i]);
  }
  if (filter.type.empty()) return std::nullopt;
  for (; i < words.size(); ++i) {
    std::optional<std::string>* value = words[i] == "Fc"     ? &filter.frequency
                                        : words[i] == "Gain" ? &filter.gain
                                        : words[i] == "Q"    ? &filter.q
                                                             : nullptr;
    // Units are skipped wherever they stand after the first value name, and are not matched to the
    // value before them.
    const bool unit = words[i] == "Hz" || words[i] == "dB";
    if (unit) continue;
    // Refuses an unknown word, a name given twice, and a name that ends the line, which would
    // leave words[++i] past the end.
    if (!value || value->has_value() || i + 1 == words.size()) return std::nullopt;
    *value = DecimalWord(words[++i]);
    if (!*value) return std::nullopt;
  }
  return filter;
}

}  // namespace korvel
