#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace korvel {

// The words after a command's name.
using Arguments = std::vector<std::string>;

// Thrown by a command whose arguments do not fit it: the usage is printed.
struct UsageError : std::runtime_error {
  UsageError() : std::runtime_error("usage") {}
};

}  // namespace korvel
