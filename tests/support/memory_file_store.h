#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/file_store.h"

namespace korvel {

// Files held in memory; the paths in `unwritable`, and the files in the
// folders there, fail to be written (and those paths to be removed).
class MemoryFileStore : public FileStore {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> unwritable;

  Result<std::optional<std::string>> Read(const std::string& path, std::size_t maxBytes) override {
    const auto file = files.find(path);
    if (file == files.end()) return Failure{2, "No such file or directory"};
    // Too large is a success holding no text, unlike a missing file, which is a Failure; a file of
    // exactly maxBytes is still returned.
    if (file->second.size() > maxBytes) return std::optional<std::string>();
    return std::optional(file->second);
  }

  Result<> Write(const std::string& path, std::string_view content) override {
    // Only the immediate parent is checked: for "a/b/c.txt" that is "a/b", not "a". Failing here
    // leaves the earlier content intact.
    if (unwritable.contains(path) || unwritable.contains(path.substr(0, path.rfind('/')))) {
      return Failure{28, "No space left on device"};
    }
    files[path] = content;
    return {};
  }

  // Folders are the paths' leading parts; `unwritable` holds folders too.
  Result<std::vector<std::string>> List(const std::string& folder) override {
    std::vector<std::string> names;
    const std::string prefix = folder + "/";
    for (const auto& [path, content] : files) {
      // For folder "a", "a/b" gives "b" while "a/c/d" is skipped for its second slash.
      if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
        names.push_back(path.substr(prefix.size()));
      }
    }
    return names;
  }

  Result<> MakeFolder(const std::string& folder) override {
    if (unwritable.contains(folder)) return Failure{13, "Permission denied"};
    return {};
  }

  Result<> Remove(const std::string& path) override {
    if (unwritable.contains(path)) return Failure{13, "Permission denied"};
    if (files.erase(path) == 0) return Failure{2, "No such file or directory"};
    return {};
  }
};

}  // namespace korvel
