#include "cli/device_commands/script_lines.h"

#include <optional>

#include "model/text_lines.h"

namespace korvel {

namespace {

// Counting the carriage return as a blank drops the CR of a CR LF ending.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of one line; the reason in `error` when a quote is left open.
Arguments SplitWords(std::string_view line, std::string& error) {
  Arguments words;
  std::optional<std::string> word;  // none between words; "" is a word ('')
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (IsBlank(c)) {
      if (word) words.push_back(std::move(*word));
      word.reset();
    } else if (c == '#' && !word) {
      // Only at the start of a word: a#b stays one word.
      break;
    } else if (c == '\\') {
      // A backslash at the very end of a line adds nothing and does not join the next line.
      if (++i < line.size()) word = word.value_or("") + line[i];
    } else if (c == '\'' || c == '"') {
      std::string quoted;
      std::size_t k = i + 1;
      for (; k < line.size() && line[k] != c; ++k) {
        // In double quotes a backslash escapes only a quote or a backslash.
        const bool escape = c == '"' && line[k] == '\\' && k + 1 < line.size() &&
                            (line[k + 1] == '"' || line[k + 1] == '\\');
        if (escape) ++k;
        quoted += line[k];
      }
      if (k == line.size()) {
        error = std::string("a ") + (c == '\'' ? "single" : "double") + " quote is not closed";
        return {};
      }
      // Pieces that touch form one word: a'b c'd gives "ab cd".
      word = word.value_or("") + quoted;
      i = k;
    } else {
      word = word.value_or("") + c;
    }
  }
  if (word) words.push_back(std::move(*word));
  return words;
}

}  // namespace

std::vector<ScriptLine> SplitScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  TextLines reader(text);
  while (const auto line = reader.Next()) {
    ScriptLine split;
    split.number = reader.number();
    split.words = SplitWords(*line, split.error);
    if (!split.words.empty() || !split.error.empty()) lines.push_back(std::move(split));
  }
  return lines;
}

}  // namespace korvel
