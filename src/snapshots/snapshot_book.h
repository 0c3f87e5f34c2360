#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/dsp_settings.h"
#include "model/file_store.h"
#include "model/result.h"
#include "snapshots/local_time.h"

namespace korvel {

inline constexpr std::string_view kSnapshotLabel = "Snapshot";
inline constexpr std::string_view kNoSnapshotItem = "(none)";

// Settings kept to compare with and to go back to.
struct Snapshot {
  std::string label;  // "Snapshot 3", "Before recall Pre3", "Connected"
  LocalTime taken;
  DspSettings settings;
  std::string file;  // its name in the folder
  // Taken by the program at a change of the whole settings, not by the user.
  bool automatic() const;
};

// "Snapshot 3, 14:05" (the date too when not taken today).
std::string SnapshotListText(const Snapshot& snapshot, const LocalTime& today);

// The snapshots, newest first, each kept as a single preset file in one
// folder ("2026-12-25_14-05-11 Snapshot 3.txt"), so they last from run to
// run and open wherever preset files do. The user's are numbered. Each kind
// keeps its newest kLimit: the program's own never push out the user's, nor
// the user's a change the program just kept.
class SnapshotBook {
 public:
  static constexpr std::size_t kLimit = 200;
  using Now = std::function<LocalTime()>;

  SnapshotBook(FileStore& files, std::string folder, Now now = LocalTimeNow);

  // Reads what the folder keeps; files that hold no single preset are
  // passed over, and every field is limited to what the processor takes.
  void Load();

  // The user's "Snapshot", under the next number. Taken even when its file
  // cannot be written; the Failure says why.
  Result<> Take(const DspSettings& settings);
  // The settings a change of the whole settings replaced ("Before recall
  // Pre3"); nothing when they equal the newest snapshot.
  Result<> TakeAutomatic(const DspSettings& settings, std::string label);

  const std::deque<Snapshot>& newestFirst() const { return snapshots_; }
  // "(none)", then every snapshot's list text.
  std::vector<std::string> ListItems() const;
  const std::string& folder() const { return folder_; }
  // The labels of the user's snapshots the last one taken pushed out.
  const std::vector<std::string>& removedUserSnapshots() const { return removedUsers_; }

  // Called after the list changed.
  std::function<void()> onChanged;

 private:
  Result<> Add(const DspSettings& settings, std::string label);
  std::size_t Count(bool automatic) const;
  // Past the limit of the kind just taken, its oldest go.
  Result<> Trim(bool automatic);

  FileStore& files_;
  std::string folder_;
  Now now_;
  std::deque<Snapshot> snapshots_;
  std::vector<std::string> removedUsers_;
};

}  // namespace korvel
