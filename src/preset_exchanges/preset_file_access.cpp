/*
 * Stands between the preset exchanges and the file store: a file picked by the user becomes
 * checked, joined record text, and records become a file. Reading stops at the first step that
 * fails, so a caller looks at text first and, when it is empty, at message.
 */
#include "preset_exchanges/preset_file_access.h"

namespace korvel {

PresetFileText ChoosePresetFile(Ui& ui, FileStore& store, const FileDialog& dialog,
                                PresetFileKind wanted) {
  const auto path = ui.AskOpenFileName(dialog);
  if (!path) return {};
  const auto read = store.Read(*path, kPresetFileMaxBytes);
  if (!read) return {{}, "The file could not be read: " + read.failure().reason};
  if (!read->has_value()) return {{}, std::string(kFileDamagedMessage)};
  std::string text = JoinPresetLines(**read);
  if (ClassifyPresetText(text) != wanted) return {{}, std::string(kFileDamagedMessage)};
  // Both separators count, so "C:\a/b.txt" gives "b.txt"; a path with neither is kept whole.
  const std::size_t folderEnd = path->find_last_of("/\\");
  return {
      std::move(text), {}, folderEnd == std::string::npos ? *path : path->substr(folderEnd + 1)};
}

void WritePresetFile(FileStore& store, Ui& ui, const std::string& path,
                     const std::vector<std::string>& records) {
  const Result<> written = store.Write(path, FormatPresetFile(records));
  if (!written) {
    ui.ShowMessage("The file was not saved: " + written.failure().reason +
                   ". A file already there is unchanged.");
  }
}

}  // namespace korvel
