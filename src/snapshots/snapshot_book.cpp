/*
 * Holds a list of settings in memory, newest first, and mirrors it as one text file per entry in a
 * folder. Load rebuilds the list from file names and contents. Take and TakeAutomatic both end in
 * Add, which puts the entry in front, writes its file and has Trim drop the oldest of the same
 * kind. The label alone decides the kind, so it travels in the file name. A failed write is
 * returned to the caller, but the entry stays in the list.
 */
#include "snapshots/snapshot_book.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <set>
#include <utility>

#include "model/settings_image.h"
#include "presets/preset_file.h"

namespace korvel {

namespace {

constexpr std::string_view kExtension = ".txt";

// File systems take names of 255 bytes; the stamp and a " (2)" come beside.
constexpr std::size_t kLongestFileLabel = 120;

// A label as a file name can carry it on every system: safe characters,
// shortened where it is long (never inside a UTF-8 character).
std::string FileLabel(std::string_view label) {
  if (label.size() > kLongestFileLabel) {
    // label[end] is the first byte to be cut. While it is a continuation byte (10xxxxxx), the cut
    // moves back: a two-byte character at 119 and 120 takes end from 120 to 119 and is dropped
    // whole.
    std::size_t end = kLongestFileLabel;
    while (end > 0 && (static_cast<unsigned char>(label[end]) & 0xC0) == 0x80) --end;
    label = label.substr(0, end);
  }
  std::string name(label);
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  return name;
}

// The number of a user's "Snapshot N", or 0.
int SnapshotNumber(const Snapshot& snapshot) {
  const std::string prefix = std::string(kSnapshotLabel) + " ";
  if (!snapshot.label.starts_with(prefix)) return 0;
  int number = 0;
  const char* first = snapshot.label.data() + prefix.size();
  const char* last = snapshot.label.data() + snapshot.label.size();
  const auto [end, error] = std::from_chars(first, last, number);
  // The number must fill the rest of the label: "Snapshot 3" gives 3, but "Snapshot 3a", "Snapshot
  // 0" and a number too large for int give 0.
  return error == std::errc() && end == last && number > 0 ? number : 0;
}

}  // namespace

bool Snapshot::automatic() const { return SnapshotNumber(*this) == 0; }

std::string SnapshotListText(const Snapshot& snapshot, const LocalTime& today) {
  return snapshot.label + ", " + ShortTimeText(snapshot.taken, today);
}

SnapshotBook::SnapshotBook(FileStore& files, std::string folder, Now now)
    : files_(files), folder_(std::move(folder)), now_(std::move(now)) {}

void SnapshotBook::Load() {
  snapshots_.clear();
  auto names = files_.List(folder_);
  if (!names) return;
  // The stamp starts each name, year first, so descending text order is newest first; the early
  // stop and the limits below rely on it.
  std::sort(names->begin(), names->end(), std::greater<>());
  for (const std::string& name : *names) {
    // A folder filled from elsewhere is read no further than the newest.
    if (snapshots_.size() == 2 * kLimit) break;
    const auto taken = ParseFileStamp(name);
    // The length is tested before the character after the stamp is read. As that character must be
    // a space, it cannot belong to ".txt", so the label's length below never goes under zero.
    if (!taken || !name.ends_with(kExtension) || name.size() <= kFileStampLength + 1 ||
        name[kFileStampLength] != ' ') {
      continue;
    }
    const auto content = files_.Read(folder_ + "/" + name, kPresetFileMaxBytes);
    // A failed read and an empty answer both skip just this file; the rest of the folder is still
    // read.
    if (!content || !*content) continue;
    const std::string image = JoinPresetLines(**content);
    DspSettings settings;
    if (ClassifyPresetText(image) != PresetFileKind::Single ||
        !DecodeSettingsImage(image, settings)) {
      continue;
    }
    // A restore sends what it holds: nothing the processor does not take.
    LimitEveryField(settings);
    std::string label =
        name.substr(kFileStampLength + 1, name.size() - kFileStampLength - 1 - kExtension.size());
    Snapshot snapshot{std::move(label), *taken, settings, name};
    // Newer files came first, so a full kind turns away its older ones. Their files stay in the
    // folder.
    if (Count(snapshot.automatic()) < kLimit) snapshots_.push_back(std::move(snapshot));
  }
  if (onChanged) onChanged();
}

Result<> SnapshotBook::Take(const DspSettings& settings) {
  // Automatic snapshots count as 0, so with only those the next number is 1. With 1, 2 and 5 in
  // use it is 6: gaps are not filled.
  std::set<int> used;
  for (const Snapshot& snapshot : snapshots_) used.insert(SnapshotNumber(snapshot));
  // The one after the highest; past the top of the range, the lowest free.
  int next = used.empty() ? 1 : *used.rbegin() + (*used.rbegin() < INT_MAX ? 1 : 0);
  // True only when INT_MAX itself is in use, as next was not raised then.
  if (used.contains(next)) {
    next = 1;
    while (used.contains(next)) ++next;
  }
  return Add(settings, std::string(kSnapshotLabel) + " " + std::to_string(next));
}

Result<> SnapshotBook::TakeAutomatic(const DspSettings& settings, std::string label) {
  // Only the newest entry is compared, of whichever kind; an equal one further back does not
  // prevent a new snapshot.
  if (!snapshots_.empty() && snapshots_.front().settings == settings) return {};
  return Add(settings, std::move(label));
}

Result<> SnapshotBook::Add(const DspSettings& settings, std::string label) {
  const LocalTime taken = now_();
  const std::string stamp = FileStamp(taken);
  std::string name = stamp + " " + FileLabel(label) + std::string(kExtension);
  // Two labels can give one file name within a second, as "a/b" and "a:b" both become "a_b"; the
  // second then gets " (2)".
  for (int n = 2; std::any_of(snapshots_.begin(), snapshots_.end(),
                              [&](const Snapshot& s) { return s.file == name; });
       ++n) {
    name =
        stamp + " " + FileLabel(label) + " (" + std::to_string(n) + ")" + std::string(kExtension);
  }
  snapshots_.push_front({std::move(label), taken, settings, name});
  // Asked of the stored entry, as label was moved into it.
  const bool automatic = snapshots_.front().automatic();
  Result<> kept = files_.MakeFolder(folder_);
  if (kept) {
    kept = files_.Write(folder_ + "/" + name, FormatPresetFile({EncodeSettingsImage(settings)}));
  }
  Result<> trimmed = Trim(automatic);
  if (onChanged) onChanged();
  return kept ? trimmed : kept;
}

std::size_t SnapshotBook::Count(bool automatic) const {
  return static_cast<std::size_t>(
      std::count_if(snapshots_.begin(), snapshots_.end(),
                    [&](const Snapshot& s) { return s.automatic() == automatic; }));
}

Result<> SnapshotBook::Trim(bool automatic) {
  Result<> result;
  // Cleared on each call, so after an automatic snapshot the list of removed labels is empty.
  removedUsers_.clear();
  while (Count(automatic) > kLimit) {
    const auto oldest = std::find_if(snapshots_.rbegin(), snapshots_.rend(),
                                     [&](const Snapshot& s) { return s.automatic() == automatic; });
    // The first failure is kept for the caller, and the entry leaves the list even when its file
    // could not be removed.
    if (auto removed = files_.Remove(folder_ + "/" + oldest->file); !removed && result) {
      result = removed;
    }
    if (!automatic) removedUsers_.push_back(oldest->label);
    // A reverse iterator's base() lies one element further on, so next() comes first to erase the
    // very entry found.
    snapshots_.erase(std::next(oldest).base());
  }
  return result;
}

std::vector<std::string> SnapshotBook::ListItems() const {
  std::vector<std::string> items{std::string(kNoSnapshotItem)};
  const LocalTime today = now_();
  for (const Snapshot& snapshot : snapshots_) items.push_back(SnapshotListText(snapshot, today));
  return items;
}

}  // namespace korvel
