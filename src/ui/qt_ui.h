#pragma once

#include <functional>

#include "ui/window_surface.h"

namespace korvel {

class Dialogs;
class ProgramWindows;

// What the windows do for the link's events (WindowPresenter decides what),
// done on the two windows; the refresh and the crossover selection are the
// editing session's. Asked nothing until the windows are made.
class QtUi : public WindowSurface {
 public:
  QtUi(ProgramWindows& windows, Dialogs& dialogs);

  // The table's texts in the language in force: what the windows show
  // comes to them translated.
  std::string Text(WindowText text) override;
  std::string Name(std::string_view english) override;
  void ShowMessage(std::string_view text) override;
  void HideEditorWindow() override;
  void ShowBusyOverlay(bool shown) override;
  void SetBusyProgress(int percent) override;
  void SetPanelEnabled(Panel panel, bool enabled) override;
  void SetConnectCaption(std::string_view caption) override;
  void SetLampColour(Rgb colour) override;
  void RefreshViews(RefreshCause cause) override;
  // Handed to onSettingsReplaced: the edit history and the snapshots.
  void SettingsReplaced(const SettingsReplacement& replacement) override;
  std::function<void(const SettingsReplacement&)> onSettingsReplaced;
  void SetPresetList(const std::vector<std::string>& entries) override;
  void SelectPreset(int index) override;
  void ResetCrossoverSelection() override;
  void AddUsbDiagnostic(std::string_view line) override;
  void SetUsbHidCaption(std::string_view caption) override;
  void ShowProgressBox(bool shown) override;
  void SetProgressBoxPercent(int percent) override;
  void SetProgressBoxCaption(std::string_view caption) override;
  bool AskYesNo(std::string_view title, std::string_view question) override;
  std::optional<std::string> AskSaveFileName(const FileDialog& dialog) override;
  std::optional<std::string> AskOpenFileName(const FileDialog& dialog) override;
  void SetPresetNameEdit(std::string_view name) override;

 private:
  ProgramWindows& windows_;
  Dialogs& dialogs_;
};

}  // namespace korvel
