#pragma once

#include <string_view>
#include <vector>

namespace korvel {

// The lines of a text file as written on any system: split at LF, with the
// CR of a CR LF dropped; line n of a message is element n - 1. A last line
// without its LF counts; the LF at the end of the text starts none.
std::vector<std::string_view> SplitLines(std::string_view text);

// A line without the blanks and tabs around it.
std::string_view TrimmedLine(std::string_view line);

}  // namespace korvel
