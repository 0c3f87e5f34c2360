#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/result.h"

namespace korvel {

class Dialogs;
class EditingSession;
class FileStore;
struct FileDialog;

// What a channel page's "Import…", "Measurement…" and "Clear" do, and a
// file dropped on the page or the graph: files are chosen in the open
// dialog and read as the preset files are; what went wrong, and what an
// import placed, snapped, clamped or left out, is shown in a message box.
class ChannelFileActions {
 public:
  ChannelFileActions(EditingSession& session, Dialogs& dialogs);

  // Where files are read; until attached every action does nothing.
  void AttachFiles(FileStore& files) { files_ = &files; }

  void ChooseFilters(int channel);
  void ChooseMeasurement(int channel);
  void ClearMeasurement(int channel);
  // A filter file is imported, anything else loaded as a measurement.
  void TakeDroppedFile(int channel, const std::string& path);

  // The measurement file as the channel's, without a word: what went wrong
  // is returned (for a file remembered from an earlier run).
  Result<> LoadMeasurementFile(int channel, const std::string& path);

 private:
  struct ChosenFile {
    std::string path;
    std::string text;
  };
  // Offers the open dialog and reads the chosen file; nothing when cancelled
  // or unread (which is said).
  std::optional<ChosenFile> Choose(const FileDialog& dialog, std::size_t maxBytes,
                                   std::string_view kind);
  Result<std::string> ReadText(const std::string& path, std::size_t maxBytes,
                               std::string_view kind);
  void ImportText(int channel, const std::string& path, const std::string& text);
  void ShowMeasurementText(int channel, const std::string& path, const std::string& text);

  EditingSession& session_;
  Dialogs& dialogs_;
  FileStore* files_ = nullptr;
};

}  // namespace korvel
