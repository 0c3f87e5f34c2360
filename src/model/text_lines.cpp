/*
 * Cuts a text into lines by moving a view along it, trims them and words the failures about them.
 * The lines are views into the caller's text, which must outlive them.
 */
#include "model/text_lines.h"

#include <algorithm>
#include <string>

#include "model/printable_text.h"

namespace korvel {

std::optional<std::string_view> TextLines::Next() {
  if (rest_.empty()) return std::nullopt;
  // Without a further line end find_first_of gives npos, which min turns into the rest's length.
  const std::size_t end = std::min(rest_.find_first_of("\r\n"), rest_.size());
  const std::string_view line = rest_.substr(0, end);
  rest_.remove_prefix(end);
  // CR LF is tested first, or it would count as two line ends and add an empty line.
  if (rest_.starts_with("\r\n")) {
    rest_.remove_prefix(2);
  } else if (!rest_.empty()) {
    rest_.remove_prefix(1);
  }
  ++number_;
  return line;
}

std::string_view TrimmedLine(std::string_view line) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = line.find_first_not_of(kBlanks);
  // A line of blanks alone ends here, before npos enters the arithmetic below.
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

Failure LineFailure(int line, std::string_view what, std::optional<std::string_view> text) {
  std::string reason = "line " + std::to_string(line) + ": " + std::string(what);
  if (text) reason += " \"" + PrintableText(text->substr(0, 80)) + "\"";
  return Failure{0, std::move(reason)};
}

}  // namespace korvel
