#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "editing/settings_values.h"
#include "model/dsp_settings.h"

namespace korvel {

// One value of the settings (its position in SettingsValues) before and
// after a step.
struct ValueChange {
  std::uint16_t position;
  int before;
  int after;
};

// One undoable edit: the values it changed, and its name when it has one
// of its own ("Copy Out 1 to Out 2").
struct EditStep {
  std::string name;
  std::vector<ValueChange> changes;
  // Steps of the same non-empty key within kMergeWindow of each other are
  // one (the keyboard steps of one slider, the clicks of one spin).
  std::string mergeKey;
  std::chrono::microseconds endedAt{};
};

// The steps that can be undone and redone. The history only ever looks at
// the settings: whatever changed since the last step becomes the next one,
// so no edit has to say what it wrote.
class EditHistory {
 public:
  static constexpr std::chrono::microseconds kMergeWindow = std::chrono::seconds(1);
  // The oldest steps go beyond either bound; a step changes at most every
  // value, so the bytes hold more than a thousand of the largest steps.
  static constexpr std::size_t kMaxSteps = 10'000;
  static constexpr std::size_t kMaxBytes = 8u << 20;

  explicit EditHistory(const DspSettings& start) { Restart(start); }

  // What changed since the last step becomes a step, named `name` or, when
  // that is empty, by what it changed. Nothing changed, nothing is kept.
  // The steps undone before are gone. False when no step was kept or joined.
  bool Record(const DspSettings& now, const std::string& name, const std::string& mergeKey,
              std::chrono::microseconds at);
  // Changes the program made itself (a value pulled into range by a
  // refresh) are taken as they are, without a step.
  void Absorb(const DspSettings& now) { current_ = ValuesOf(now); }
  // Only the values that differ between `before` and `after`.
  void Absorb(const SettingsValues& before, const SettingsValues& after);
  // Every step is forgotten; the settings now are the new start.
  void Restart(const DspSettings& now);

  // Writes the last step's values before it (Undo) or the next one's after
  // it (Redo) into the settings; the step, or nullptr when there is none.
  const EditStep* Undo(DspSettings& settings);
  const EditStep* Redo(DspSettings& settings);

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }
  // The names of the step Undo and Redo would take, their own or what they
  // changed ("Out 1 band 3: 1000 Hz → 1224 Hz"); empty when there is none.
  std::string undoName() const;
  std::string redoName() const;
  std::size_t size() const { return steps_.size(); }
  // The heap the steps hold, the figure the bounds keep.
  std::size_t bytes() const { return bytes_; }
  // The settings as the last step left them (or the start).
  DspSettings Settings() const;

 private:
  bool Merge(std::vector<ValueChange> changes, std::chrono::microseconds at);
  void Trim();

  SettingsValues current_{};
  std::deque<EditStep> steps_;
  std::size_t done_ = 0;  // steps_[0 .. done_) can be undone
  std::size_t bytes_ = 0;
  // Only the step recorded last, not undone or redone since, takes more.
  bool lastMayMerge_ = false;
};

// The parameter slots whose messages carry the step's values, ascending.
std::vector<int> SlotsOf(const EditStep& step);

}  // namespace korvel
