#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controller/prompts.h"

namespace korvel {

// The program's message boxes: a text with "OK", and the Yes/No warning
// with "No" the default, their texts (UTF-8) in the language in force. Tests
// put their own answers behind it.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(std::string_view text) = 0;
  // True only for "Yes".
  virtual bool AskYesNo(std::string_view title, std::string_view question) = 0;
  // The chosen file's path (UTF-8); nothing when cancelled. The save dialog
  // asks before it replaces a file.
  virtual std::optional<std::string> AskSaveFileName(const FileDialog& dialog) = 0;
  virtual std::optional<std::string> AskOpenFileName(const FileDialog& dialog) = 0;
};

// Where each kind of file dialog (by its filter label) opens: the folder of
// the file last chosen in it, kept between runs by the program.
class DialogFolders {
 public:
  virtual ~DialogFolders() = default;
  // Empty: the toolkit's own choice.
  virtual std::string Folder(std::string_view filterLabel) = 0;
  virtual void Remember(std::string_view filterLabel, const std::string& folder) = 0;
};

// Modal QMessageBoxes and QFileDialogs centred over the window that asks.
class QtDialogs : public Dialogs {
 public:
  // The file dialogs open where the folders say and tell them what was
  // chosen; until set, where the toolkit chooses.
  void UseFolders(DialogFolders& folders) { folders_ = &folders; }

  void ShowMessage(std::string_view text) override;
  bool AskYesNo(std::string_view title, std::string_view question) override;
  std::optional<std::string> AskSaveFileName(const FileDialog& dialog) override;
  std::optional<std::string> AskOpenFileName(const FileDialog& dialog) override;

 private:
  std::optional<std::string> AskFileName(const FileDialog& dialog, bool save);

  DialogFolders* folders_ = nullptr;
};

}  // namespace korvel
