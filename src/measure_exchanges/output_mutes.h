#pragma once

#include <string>
#include <vector>

#include "editing/settings_editor.h"

namespace korvel {

// The outputs a measurement mutes so that only one sounds, written through
// the editor without an undo step; only those it muted are restored, so an
// output the user had muted stays muted.
class OutputMutes {
 public:
  explicit OutputMutes(SettingsEditor& editor) : editor_(editor) {}
  ~OutputMutes() { Restore(); }
  OutputMutes(const OutputMutes&) = delete;
  OutputMutes& operator=(const OutputMutes&) = delete;

  // Every output but `channel` muted; `channel` unmuted if this muted it.
  void Isolate(int channel);
  // Each output this muted unmuted again; none is held after.
  void Restore();
  // The outputs this holds muted ("Out 2, Out 3 and Out 4"), empty when none.
  std::string Names() const;
  std::size_t count() const { return muted_.size(); }

 private:
  SettingsEditor& editor_;
  std::vector<int> muted_;  // channels, ascending
};

}  // namespace korvel
