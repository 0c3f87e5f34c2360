#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/dialogs.h"

namespace korvel {

// Message boxes that record what they were asked and answer as told.
class ScriptedDialogs : public Dialogs {
 public:
  std::vector<std::string> messages;
  std::vector<std::pair<std::string, std::string>> questions;
  bool answerYes = false;

  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  bool AskYesNo(std::string_view title, std::string_view question) override {
    questions.emplace_back(title, question);
    return answerYes;
  }

  // Each file dialog offered: its default name and filter label, and the
  // answer, which the test sets (nothing: cancelled).
  std::vector<std::pair<std::string, std::string>> fileDialogs;
  std::optional<std::string> fileName;
  std::optional<std::string> AskSaveFileName(const FileDialog& dialog) override {
    return FileDialogAnswer(dialog);
  }
  std::optional<std::string> AskOpenFileName(const FileDialog& dialog) override {
    return FileDialogAnswer(dialog);
  }

 private:
  std::optional<std::string> FileDialogAnswer(const FileDialog& dialog) {
    fileDialogs.emplace_back(dialog.defaultName, dialog.filterLabel);
    return fileName;
  }
};

}  // namespace korvel
