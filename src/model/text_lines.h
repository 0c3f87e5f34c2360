#pragma once

#include <optional>
#include <string_view>

namespace korvel {

// The lines of a text file as written on any system, one at a time (a file
// of empty lines costs no memory): split at LF, CR LF or a lone CR (old Mac
// files). A last line without its line end counts; the line end at the end
// of the text starts none.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {}

  // The next line; nothing after the last.
  std::optional<std::string_view> Next();
  // The number of the line Next gave last, from 1.
  int number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

// A line without the blanks and tabs around it.
std::string_view TrimmedLine(std::string_view line);

}  // namespace korvel
