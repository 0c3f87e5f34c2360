#pragma once

#include <optional>
#include <string_view>

#include "model/result.h"

namespace korvel {

// The text without the UTF-8 byte-order mark it may start with.
std::string_view WithoutByteOrderMark(std::string_view text);

// The lines of a text file as written on any system, one at a time (a file
// of empty lines costs no memory): split at LF, CR LF or a lone CR (old Mac
// files). A last line without its line end counts; the line end at the end
// of the text starts none. A byte-order mark in front, as many editors write
// one, is no part of the first line.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(WithoutByteOrderMark(text)) {}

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

// A line that cannot be read: "line 11: what", then, when given, the line's
// text quoted (its first 80 characters, printable).
Failure LineFailure(int line, std::string_view what,
                    std::optional<std::string_view> text = std::nullopt);

}  // namespace korvel
