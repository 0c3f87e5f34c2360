#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/kit/command.h"

namespace korvel {

// One command line of a script that korvelctl apply runs.
struct ScriptLine {
  int number = 0;     // 1 for the first line of the text
  Arguments words;    // as a shell splits them
  std::string error;  // why the line cannot be split (an open quote); words are then empty
};

// The command lines of a script: one per text line (LF or CR LF), split
// into words at blanks as a shell does ('single' and "double" quotes, a
// backslash before a character outside single quotes). Blank lines and
// comments (from a word that starts with '#' to the end of the line) are
// left out.
std::vector<ScriptLine> SplitScript(std::string_view text);

}  // namespace korvel
