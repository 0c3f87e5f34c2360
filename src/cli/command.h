#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace korvel {

// The words after a command's name.
using Arguments = std::vector<std::string>;

// Thrown by a command whose arguments do not fit it: the reason, when there
// is one, and the usage are printed.
struct UsageError : std::runtime_error {
  explicit UsageError(const std::string& reason = "") : std::runtime_error(reason) {}
};

// Throws UsageError "COMMAND: unknown option 'ARGUMENT'" when the argument
// looks like an option ("-x", "--x"; "-" alone is standard input).
void RefuseOption(const std::string& command, const std::string& argument);

// The "[--json] FILE" of a command.
struct JsonAndFile {
  bool json = false;
  std::string path;
};
JsonAndFile ParseJsonAndFile(const std::string& command, const Arguments& args);

}  // namespace korvel
