#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "model/result.h"

namespace korvel {

// The code of a Failure whose reason is what the path names instead of a
// regular file: "a folder", "a named pipe", "a device" or "a socket".
inline constexpr int kNotARegularFile = -1;

// What the path names when it is there and is no regular file (links are
// followed), as above; nothing for a regular file or a missing path.
std::optional<std::string> NotARegularFile(const std::string& path);

// The whole file; nothing, without reading it whole, when it holds more than
// maxBytes. It is opened without waiting (the open of a named pipe waits for
// a writer) and only then looked at, so a path swapped between a check and
// the read cannot make it read a pipe or a device.
Result<std::optional<std::string>> ReadRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace korvel
