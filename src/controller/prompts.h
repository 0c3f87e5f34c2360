#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

// A standard file dialog: the file name it proposes and the one label of its
// filter, which lists every file.
struct FileDialog {
  std::string_view defaultName;
  std::string_view filterLabel;
};

// What the exchanges ask of the person at the windows.
class Prompts {
 public:
  virtual ~Prompts() = default;

  // The editor window closes: what it shows is about to change under it.
  virtual void CloseEditorWindow() = 0;
  // The store question, a Yes/No warning box with "No" as the default
  // button; true for "Yes".
  virtual bool AskToStore() = 0;
  // The chosen file's path; nothing when the dialog was cancelled. The save
  // dialog asks before an existing file is replaced.
  virtual std::optional<std::string> AskSaveFileName(const FileDialog& dialog) = 0;
  virtual std::optional<std::string> AskOpenFileName(const FileDialog& dialog) = 0;
};

}  // namespace korvel
