#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/result.h"

namespace korvel {

// Where preset files are read and written.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // The whole file; nothing, without reading it, when it holds more than
  // maxBytes.
  virtual Result<std::optional<std::string>> Read(const std::string& path,
                                                  std::size_t maxBytes) = 0;

  // Replaces the file with the content whole, or leaves it as it was.
  virtual Result<> Write(const std::string& path, std::string_view content) = 0;
};

}  // namespace korvel
