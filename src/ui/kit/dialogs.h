#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controller/ui.h"

namespace korvel {

// The program's message boxes: a text with "OK", and the Yes/No warning
// with "No" the default. Tests put their own answers behind it.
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

// Modal QMessageBoxes and QFileDialogs centred over the window that asks.
class QtDialogs : public Dialogs {
 public:
  void ShowMessage(std::string_view text) override;
  bool AskYesNo(std::string_view title, std::string_view question) override;
  std::optional<std::string> AskSaveFileName(const FileDialog& dialog) override;
  std::optional<std::string> AskOpenFileName(const FileDialog& dialog) override;
};

}  // namespace korvel
