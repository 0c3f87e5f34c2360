#pragma once

#include <map>
#include <set>
#include <string>

#include "preset_exchanges/file_store.h"

namespace korvel {

// Files held in memory; the paths in `unwritable` fail to be written.
class MemoryFileStore : public FileStore {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> unwritable;

  Result<std::optional<std::string>> Read(const std::string& path, std::size_t maxBytes) override {
    const auto file = files.find(path);
    if (file == files.end()) return Failure{2, "No such file or directory"};
    if (file->second.size() > maxBytes) return std::optional<std::string>();
    return std::optional(file->second);
  }

  Result<> Write(const std::string& path, std::string_view content) override {
    if (unwritable.contains(path)) return Failure{28, "No space left on device"};
    files[path] = content;
    return {};
  }
};

}  // namespace korvel
