#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/link_events.h"
#include "controller/prompts.h"
#include "model/file_store.h"
#include "presets/preset_file.h"

namespace korvel {

// Offers the open dialog and reads the chosen file: its joined text when it
// is a preset file of the wanted kind; otherwise no text, and the outcome
// that says why (Cancelled when the dialog was).
struct PresetFileText {
  std::optional<std::string> text;
  ExchangeOutcome outcome = ExchangeOutcome::Cancelled;
  std::string reason = {};  // why the file could not be read
  std::string name = {};    // the chosen file's, without its folder
};
PresetFileText ChoosePresetFile(Prompts& prompts, FileStore& store, const FileDialog& dialog,
                                PresetFileKind wanted);

// Offers the save dialog and writes the records as the file's lines: Done,
// Cancelled, or FileNotSaved and why.
struct SavedPresetFile {
  ExchangeOutcome outcome;
  std::string reason = {};
};
SavedPresetFile SavePresetFile(Prompts& prompts, FileStore& store, const FileDialog& dialog,
                               const std::vector<std::string>& records);

}  // namespace korvel
