/*
 * Stores connect images as files whose names begin with the time, so sorting the names gives their
 * age and no index is needed. Keep lists the folder anew each time, compares with the newest file,
 * writes and then trims. Files with other names are filtered out first, so they are neither
 * compared nor removed.
 */
#include "snapshots/connect_history.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "presets/preset_file.h"

namespace korvel {

namespace {
constexpr std::string_view kExtension = ".txt";
}  // namespace

bool IsConnectHistoryName(std::string_view name) {
  if (!ParseFileStamp(name) || !name.ends_with(kExtension)) return false;
  // For "2026-12-25_14-02-11_2.txt" this leaves "_2". A stamp ends in a digit and cannot overlap
  // ".txt", so the length never falls below zero.
  const std::string_view rest =
      name.substr(kFileStampLength, name.size() - kFileStampLength - kExtension.size());
  if (rest.empty()) return true;
  return rest.size() >= 2 && rest[0] == '_' &&
         std::all_of(rest.begin() + 1, rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ConnectHistory::ConnectHistory(FileStore& files, std::string folder, Now now)
    : files_(files), folder_(std::move(folder)), now_(std::move(now)) {}

Result<std::vector<std::string>> ConnectHistory::Files() const {
  auto names = files_.List(folder_);
  if (!names) return names.failure();
  std::erase_if(*names, [](const std::string& name) { return !IsConnectHistoryName(name); });
  // Newest first; "_2" sorts after the plain name of the same second.
  std::sort(names->begin(), names->end(), std::greater<>());
  return names;
}

Result<> ConnectHistory::Keep(std::string_view imageText) {
  if (auto made = files_.MakeFolder(folder_); !made) return made;
  auto names = Files();
  if (!names) return names.failure();
  if (!names->empty()) {
    const auto newest = files_.Read(PathOf(names->front()), kPresetFileMaxBytes);
    // A newest file that cannot be read counts as different, and the image is written.
    if (newest && *newest && JoinPresetLines(**newest) == imageText) return {};
  }

  const std::string stamp = FileStamp(now_());
  std::string name = stamp + std::string(kExtension);
  for (int n = 2; std::find(names->begin(), names->end(), name) != names->end(); ++n) {
    name = stamp + "_" + std::to_string(n) + std::string(kExtension);
  }
  if (auto written = files_.Write(PathOf(name), FormatPresetFile({std::string(imageText)}));
      !written) {
    return written;
  }
  names->insert(names->begin(), name);
  // With 500 files kept, the new one makes 501 and the last name, the oldest, goes. A failed
  // removal stops the trimming, but the new file is already written.
  while (names->size() > kLimit) {
    if (auto removed = files_.Remove(PathOf(names->back())); !removed) return removed;
    names->pop_back();
  }
  return {};
}

}  // namespace korvel
