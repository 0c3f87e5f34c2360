#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/result.h"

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

// The outer edge: the commands turn a failure into the one-line error that
// korvelctl prints before it exits with 1.
template <class T>
T ValueOrThrow(Result<T> result) {
  if (!result) throw std::runtime_error(result.failure().reason);
  return std::move(*result);
}

}  // namespace korvel
