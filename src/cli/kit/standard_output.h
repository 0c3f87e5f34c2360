#pragma once

#include <string_view>

namespace korvel {

// Writes a command's whole result to standard output and flushes it. Throws
// std::runtime_error with the reason when it cannot (a full disk, a closed
// pipe), so a failed write is never taken for success.
void WriteStandardOutput(std::string_view text);

// Closes standard output at the end, where a file system may still report
// a failed write. Throws std::runtime_error as above.
void CloseStandardOutput();

// Prints an error on standard error as "korvelctl: MESSAGE"; the lines after
// the first (the port tried) follow as they are.
void PrintError(std::string_view message);

}  // namespace korvel
