#include "preset_exchanges/preset_file_access.h"

namespace korvel {

PresetFileText ChoosePresetFile(Ui& ui, FileStore& store, const FileDialog& dialog,
                                PresetFileKind wanted) {
  const auto path = ui.AskOpenFileName(dialog);
  if (!path) return {};
  FileStore::ReadResult read = store.Read(*path, kPresetFileMaxBytes);
  switch (read.status) {
    case FileStore::ReadResult::Status::Failed:
      return {{}, "The file could not be read: " + read.reason};
    case FileStore::ReadResult::Status::TooLarge:
      return {{}, std::string(kFileDamagedMessage)};
    case FileStore::ReadResult::Status::Read:
      break;
  }
  std::string text = JoinPresetLines(read.content);
  if (ClassifyPresetText(text) != wanted) return {{}, std::string(kFileDamagedMessage)};
  return {std::move(text), {}};
}

void WritePresetFile(FileStore& store, Ui& ui, const std::string& path,
                     const std::vector<std::string>& records) {
  if (const auto failure = store.Write(path, FormatPresetFile(records))) {
    ui.ShowMessage("The file was not saved: " + *failure + ". A file already there is unchanged.");
  }
}

}  // namespace korvel
