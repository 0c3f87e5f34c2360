#pragma once

#include <string_view>

namespace korvel {

// The program's message boxes: a text with "OK", and the Yes/No warning
// with "No" the default. Tests put their own answers behind it.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(std::string_view text) = 0;
  // True only for "Yes".
  virtual bool AskYesNo(std::string_view title, std::string_view question) = 0;
};

// Modal QMessageBoxes over the active window.
class QtDialogs : public Dialogs {
 public:
  void ShowMessage(std::string_view text) override;
  bool AskYesNo(std::string_view title, std::string_view question) override;
};

}  // namespace korvel
