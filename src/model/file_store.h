#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.h"

namespace korvel {

// Where the program reads and writes its files: preset files, snapshots and
// the connect history, a channel's filter files and measurements.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // The whole file; nothing, without reading it, when it holds more than
  // maxBytes.
  virtual Result<std::optional<std::string>> Read(const std::string& path,
                                                  std::size_t maxBytes) = 0;

  // Replaces the file with the content whole, or leaves it as it was.
  virtual Result<> Write(const std::string& path, std::string_view content) = 0;

  // The names of the plain files in the folder; none when nothing is there,
  // a failure when what is there is no folder that can be read.
  virtual Result<std::vector<std::string>> List(const std::string& folder) = 0;
  // Makes the folder and those above it that are missing.
  virtual Result<> MakeFolder(const std::string& folder) = 0;
  virtual Result<> Remove(const std::string& path) = 0;
};

}  // namespace korvel
