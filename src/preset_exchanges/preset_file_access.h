#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/ui.h"
#include "preset_exchanges/file_store.h"
#include "presets/preset_file.h"

namespace korvel {

inline constexpr std::string_view kFileDamagedMessage = "File damaged.";

// Offers the open dialog and reads the chosen file: its joined text when it
// is a preset file of the wanted kind; otherwise no text, and the message
// that says why (none when the dialog was cancelled).
struct PresetFileText {
  std::optional<std::string> text;
  std::string message;
  std::string name = {};  // the chosen file's, without its folder
};
PresetFileText ChoosePresetFile(Ui& ui, FileStore& store, const FileDialog& dialog,
                                PresetFileKind wanted);

// Writes the records as the file's lines; a failure is shown with its reason.
void WritePresetFile(FileStore& store, Ui& ui, const std::string& path,
                     const std::vector<std::string>& records);

}  // namespace korvel
