#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/kit/progress_line.h"
#include "controller/ui.h"

namespace korvel {

// The windows of the program as korvelctl's device commands stand in for
// them: the messages are kept for the command to report, the file dialogs
// answer with the file named on the command line, the store question is
// answered yes (the command asked for the store), and the progress box is a
// progress line on standard error.
class DeviceConsole : public Ui {
 public:
  explicit DeviceConsole(ProgressLine& progress) : progress_(progress) {}

  // What the next file dialog answers; nothing cancels it.
  void AnswerFileDialogs(std::optional<std::string> path) { path_ = std::move(path); }
  // The name of the long exchange the progress box shows next.
  void LabelProgress(std::string label) { label_ = std::move(label); }

  const std::vector<std::string>& messages() const { return messages_; }
  // Selections since the preset list was last filled: the names select the
  // first entry, the status reply then the active preset's.
  int selectionsSinceList() const { return selectionsSinceList_; }
  // Selections of the preset list since the start.
  int selections() const { return selections_; }

  void ShowMessage(std::string_view text) override { messages_.emplace_back(text); }
  void HideEditorWindow() override {}
  void ShowBusyOverlay(bool) override {}
  void SetBusyProgress(int) override {}
  void SetPanelEnabled(Panel, bool) override {}
  void SetConnectCaption(std::string_view) override {}
  void SetLampColour(Rgb) override {}
  void RefreshViews(RefreshCause) override {}
  void SetPresetList(const std::vector<std::string>&) override { selectionsSinceList_ = 0; }
  void SelectPreset(int) override {
    ++selectionsSinceList_;
    ++selections_;
  }
  void ResetCrossoverSelection() override {}
  void AddToHistory(std::string_view) override {}
  void SetUsbHidCaption(std::string_view) override {}
  void ShowProgressBox(bool shown) override;
  void SetProgressBoxPercent(int percent) override { progress_.Show(percent); }
  bool AskYesNo(std::string_view, std::string_view) override { return true; }
  std::optional<std::string> AskSaveFileName(const FileDialog&) override { return path_; }
  std::optional<std::string> AskOpenFileName(const FileDialog&) override { return path_; }
  void SetPresetNameEdit(std::string_view) override {}

 private:
  ProgressLine& progress_;
  std::optional<std::string> path_;
  std::string label_;
  std::vector<std::string> messages_;
  int selectionsSinceList_ = 0;
  int selections_ = 0;
};

}  // namespace korvel
