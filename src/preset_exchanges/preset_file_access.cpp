/*
 * Turns a dialog answer into checked preset text, or records into a file, and reports each way out
 * as an outcome the caller can pass to BusyState::End.
 */
#include "preset_exchanges/preset_file_access.h"

namespace korvel {

PresetFileText ChoosePresetFile(Prompts& prompts, FileStore& store, const FileDialog& dialog,
                                PresetFileKind wanted) {
  const auto path = prompts.AskOpenFileName(dialog);
  // The defaults of PresetFileText already say Cancelled.
  if (!path) return {};
  const auto read = store.Read(*path, kPresetFileMaxBytes);
  if (!read) return {{}, ExchangeOutcome::FileNotRead, read.failure().reason};
  // The read succeeded but gave no content: the file exceeds the size limit.
  if (!read->has_value()) return {{}, ExchangeOutcome::FileDamaged};
  std::string text = JoinPresetLines(**read);
  if (ClassifyPresetText(text) != wanted) return {{}, ExchangeOutcome::FileDamaged};
  // Either slash ends the folder, so "C:\sets\live.txt" gives "live.txt"; a path without one is
  // used whole.
  const std::size_t folderEnd = path->find_last_of("/\\");
  return {std::move(text),
          ExchangeOutcome::Done,
          {},
          folderEnd == std::string::npos ? *path : path->substr(folderEnd + 1)};
}

SavedPresetFile SavePresetFile(Prompts& prompts, FileStore& store, const FileDialog& dialog,
                               const std::vector<std::string>& records) {
  const auto path = prompts.AskSaveFileName(dialog);
  if (!path) return {ExchangeOutcome::Cancelled};
  const Result<> written = store.Write(*path, FormatPresetFile(records));
  if (!written) return {ExchangeOutcome::FileNotSaved, written.failure().reason};
  return {ExchangeOutcome::Done};
}

}  // namespace korvel
