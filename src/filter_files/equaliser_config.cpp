/*
 * Reads an equaliser configuration line by line into a FilterFile. A trimmed line is tried as a
 * blank or comment, a preamp, a filter and then another command, and the first match takes it; the
 * preamp has to come before the commands, since it would pass as one. The first line that cannot
 * be read ends the parse, and nothing read so far is returned.
 */
#include "filter_files/equaliser_config.h"

#include <cctype>

#include "filter_files/filter_line.h"
#include "model/printable_text.h"
#include "model/text_lines.h"

namespace korvel {

namespace {

constexpr std::string_view kPreampWord = "Preamp:";

// "-4.5 dB" or "-4.5": the number.
std::optional<std::string> PreampValue(std::string_view rest) {
  rest = TrimmedLine(rest);
  // Trimmed again for the space before the unit: "-4.5 dB" becomes "-4.5 " and then "-4.5".
  if (rest.ends_with("dB")) rest = TrimmedLine(rest.substr(0, rest.size() - 2));
  return DecimalWord(rest);
}

// "Channel: L", "Include: more.txt": a command word and its colon.
bool IsCommand(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == 0 || colon == std::string_view::npos) return false;
  for (char c : line.substr(0, colon)) {
    // A space before the colon disqualifies a line. The cast is needed because isalnum is
    // undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

Result<FilterFile> ParseEqualiserConfig(std::string_view text) {
  FilterFile parsed;
  TextLines lines(text);
  while (const auto next = lines.Next()) {
    const std::string_view line = TrimmedLine(*next);
    const int lineNumber = lines.number();
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with(kPreampWord)) {
      // A later preamp line replaces an earlier one.
      parsed.preamp = PreampValue(line.substr(kPreampWord.size()));
      if (!parsed.preamp) return LineFailure(lineNumber, "cannot read the preamp", line);
      continue;
    }
    if (const auto label = ReadFilterLabel(line)) {
      auto filter = ReadFilterSettings(label->rest);
      if (!filter) return LineFailure(lineNumber, "cannot read the filter", line);
      filter->line = lineNumber;
      filter->number = label->number;
      parsed.filters.push_back(std::move(*filter));
      continue;
    }
    if (!IsCommand(line)) return LineFailure(lineNumber, "not a filter, preamp or comment:", line);
    parsed.unread.push_back("warning: line " + std::to_string(lineNumber) + ": \"" +
                            PrintableText(line) + "\" is not for one channel; not read");
  }
  // A preamp alone is enough, but a file of only comments and commands fails.
  if (parsed.filters.empty() && !parsed.preamp) {
    return Failure{0, "no \"Filter:\" or \"Preamp:\" lines; not a filter file"};
  }
  return parsed;
}

}  // namespace korvel
