#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_store.h"
#include "model/result.h"
#include "snapshots/local_time.h"

namespace korvel {

// The processor's settings as each connect found them: single preset files
// ("2026-12-25_14-02-11.txt", the image as received) in one folder.
class ConnectHistory {
 public:
  static constexpr std::size_t kLimit = 500;
  using Now = std::function<LocalTime()>;

  ConnectHistory(FileStore& files, std::string folder, Now now = LocalTimeNow);

  // Keeps the image unless it equals the newest file; beyond the limit the
  // oldest files go. The Failure says why it could not be kept.
  Result<> Keep(std::string_view imageText);

  // The kept files' names, newest first.
  Result<std::vector<std::string>> Files() const;
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& folder() const { return folder_; }

 private:
  FileStore& files_;
  std::string folder_;
  Now now_;
};

// A name the history writes: a stamp, maybe "_2" for a second file within
// one second, ".txt".
bool IsConnectHistoryName(std::string_view name);

}  // namespace korvel
