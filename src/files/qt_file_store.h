#pragma once

#include "controller/link_log.h"
#include "model/file_store.h"

namespace korvel {

// Preset files on disk. Only regular files are read or saved onto. A file
// is replaced through a temporary file beside it that is renamed over it
// only once written whole, so a failed or cancelled save never leaves a
// half-written or emptied file. Each read and write is noted in the log,
// when there is one.
class QtFileStore : public FileStore {
 public:
  explicit QtFileStore(LinkLog* log = nullptr) : log_(log) {}

  Result<std::optional<std::string>> Read(const std::string& path, std::size_t maxBytes) override;
  Result<> Write(const std::string& path, std::string_view content) override;
  Result<std::vector<std::string>> List(const std::string& folder) override;
  Result<> MakeFolder(const std::string& folder) override;
  Result<> Remove(const std::string& path) override;

 private:
  Result<std::optional<std::string>> ReadFile(const std::string& path, std::size_t maxBytes);
  Result<> WriteFile(const std::string& path, std::string_view content);

  LinkLog* log_;
};

}  // namespace korvel
