/*
 * Turns successive states of the settings into undoable steps by comparing each state with the
 * last one known. That baseline is current_: whatever moves the settings must move it too, or the
 * next Record takes the difference for a new edit. The index done_ divides the steps Undo can take
 * from those Redo can take, and recording a new step after an undo discards the latter. A running
 * byte count lets Trim bound the memory without adding up the steps.
 */
#include "editing/edit_history.h"

#include <algorithm>
#include <set>

#include "model/settings_diff.h"

namespace korvel {

namespace {

// Growing a step changes this figure, so it must be subtracted from bytes_ before the change and
// added again after it.
std::size_t BytesOf(const EditStep& step) {
  return sizeof(EditStep) + step.name.capacity() + step.mergeKey.capacity() +
         step.changes.capacity() * sizeof(ValueChange);
}

// What the step changed, in the words of a settings diff, seen from the
// settings after it: one part of one channel reads in full, more are cut
// short. Named only when asked for, as that is rare beside recording.
std::string Describe(const EditStep& step, const DspSettings& after) {
  if (!step.name.empty()) return step.name;
  DspSettings before = after;
  for (const ValueChange& change : step.changes) SetValue(before, change.position, change.before);
  const std::vector<std::string> lines = DescribeChanges(CompareSettings(before, after));
  if (lines.empty()) return {};
  if (lines.size() == 1) return lines.front();
  if (lines.size() == 2) return lines[0] + "; " + lines[1];
  return lines.front() + "; … (" + std::to_string(lines.size()) + " parts)";
}

}  // namespace

void EditHistory::Restart(const DspSettings& now) {
  current_ = ValuesOf(now);
  steps_.clear();
  done_ = 0;
  bytes_ = 0;
  lastMayMerge_ = false;
}

// A value equal in both states but different from current_ is left alone: with 5 in current_ and 7
// in both, the next Record still finds 5 → 7.
void EditHistory::Absorb(const SettingsValues& before, const SettingsValues& after) {
  for (int position = 0; position < kSettingsValueCount; ++position) {
    if (before[position] != after[position]) current_[position] = after[position];
  }
}

DspSettings EditHistory::Settings() const {
  DspSettings settings;
  for (int position = 0; position < kSettingsValueCount; ++position) {
    SetValue(settings, position, current_[position]);
  }
  return settings;
}

bool EditHistory::Record(const DspSettings& now, const std::string& name,
                         const std::string& mergeKey, std::chrono::microseconds at) {
  const SettingsValues values = ValuesOf(now);
  std::vector<ValueChange> changes;
  for (int position = 0; position < kSettingsValueCount; ++position) {
    if (values[position] == current_[position]) continue;
    changes.push_back({static_cast<std::uint16_t>(position), current_[position], values[position]});
  }
  current_ = values;
  if (changes.empty()) return false;

  // lastMayMerge_ is tested first: it is true only while steps_ holds the step just recorded,
  // which keeps back() off an empty deque. endedAt moves with each merge, so edits of one key at
  // 0, 0.8 and 1.6 seconds all join.
  const bool merges = lastMayMerge_ && !mergeKey.empty() && done_ == steps_.size() &&
                      steps_.back().mergeKey == mergeKey &&
                      at - steps_.back().endedAt <= kMergeWindow;
  if (merges) return Merge(std::move(changes), at);

  // A new edit after undoing: what was undone can no longer be redone.
  while (steps_.size() > done_) {
    bytes_ -= BytesOf(steps_.back());
    steps_.pop_back();
  }
  EditStep step{name, std::move(changes), mergeKey, at};
  bytes_ += BytesOf(step);
  steps_.push_back(std::move(step));
  done_ = steps_.size();
  lastMayMerge_ = true;
  Trim();
  return true;
}

bool EditHistory::Merge(std::vector<ValueChange> changes, std::chrono::microseconds at) {
  EditStep& last = steps_.back();
  bytes_ -= BytesOf(last);
  for (const ValueChange& change : changes) {
    auto same = std::find_if(last.changes.begin(), last.changes.end(),
                             [&](const ValueChange& c) { return c.position == change.position; });
    if (same == last.changes.end()) {
      last.changes.push_back(change);
    } else {
      // Keeps the first `before`: 1 → 2 followed by 2 → 3 is stored as 1 → 3, and a further 3 → 1
      // leaves both sides equal, to be erased below.
      same->after = change.after;
    }
  }
  std::erase_if(last.changes, [](const ValueChange& c) { return c.before == c.after; });
  last.endedAt = at;
  // Back where it started: the step is no step.
  if (last.changes.empty()) {
    steps_.pop_back();
    done_ = steps_.size();
    lastMayMerge_ = false;
    return true;
  }
  bytes_ += BytesOf(last);
  return true;
}

std::string EditHistory::undoName() const {
  return canUndo() ? Describe(steps_[done_ - 1], Settings()) : std::string();
}

std::string EditHistory::redoName() const {
  if (!canRedo()) return {};
  const EditStep& step = steps_[done_];
  // The step is not applied yet, so its new values are laid over the current settings to give
  // Describe the state after it.
  DspSettings after = Settings();
  for (const ValueChange& change : step.changes) SetValue(after, change.position, change.after);
  return Describe(step, after);
}

// Runs once Record has set done_ to the step count, so each step dropped is an undoable one and
// done_ cannot pass below zero. The newest step stays even if it alone exceeds kMaxBytes.
void EditHistory::Trim() {
  while (steps_.size() > kMaxSteps || (bytes_ > kMaxBytes && steps_.size() > 1)) {
    bytes_ -= BytesOf(steps_.front());
    steps_.pop_front();
    --done_;
  }
}

const EditStep* EditHistory::Undo(DspSettings& settings) {
  if (!canUndo()) return nullptr;
  const EditStep& step = steps_[--done_];
  for (const ValueChange& change : step.changes) {
    SetValue(settings, change.position, change.before);
    current_[change.position] = change.before;
  }
  lastMayMerge_ = false;
  return &step;
}

const EditStep* EditHistory::Redo(DspSettings& settings) {
  if (!canRedo()) return nullptr;
  const EditStep& step = steps_[done_++];
  for (const ValueChange& change : step.changes) {
    SetValue(settings, change.position, change.after);
    current_[change.position] = change.after;
  }
  lastMayMerge_ = false;
  return &step;
}

std::vector<int> SlotsOf(const EditStep& step) {
  // The set sorts the slots and keeps a slot once, however many of its values changed.
  std::set<int> slots;
  for (const ValueChange& change : step.changes) slots.insert(SlotOfValue(change.position));
  return {slots.begin(), slots.end()};
}

}  // namespace korvel
