#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/result.h"

namespace korvel {

// The words after a command's name.
using Arguments = std::vector<std::string>;

// Thrown by a command whose arguments do not fit it: the usage is printed.
struct UsageError : std::runtime_error {
  UsageError() : std::runtime_error("usage") {}
};

// The outer edge: the commands turn a failure into the one-line error that
// korvelctl prints before it exits with 1.
template <class T>
T ValueOrThrow(Result<T> result) {
  if (!result) throw std::runtime_error(result.failure().reason);
  return std::move(*result);
}

}  // namespace korvel
