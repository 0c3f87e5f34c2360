#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/dialogs.h"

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
};

}  // namespace korvel
