#pragma once

#include "controller/ui.h"

namespace korvel {

class Dialogs;
class EditorWindow;
class MainWindow;

// What the link asks of the windows, done on the two windows.
class QtUi : public Ui {
 public:
  QtUi(MainWindow& main, EditorWindow& editor, Dialogs& dialogs);

  void ShowMessage(std::string_view text) override;
  void HideEditorWindow() override;
  void ShowBusyOverlay(bool shown) override;
  void SetBusyProgress(int percent) override;
  void SetPanelEnabled(Panel panel, bool enabled) override;
  void SetConnectCaption(std::string_view caption) override;
  void SetLampColour(Rgb colour) override;
  // Writes both windows, shown or not, in one fixed order; no message is
  // built here, though a slider pulled into its range queues its own.
  void RefreshViews(RefreshCause cause) override;
  // The same writing of both windows without what an image or a copy
  // brings along, for an undo or redo.
  void ShowModel(bool out4OffBecomesIn1 = false);
  void SetPresetList(const std::vector<std::string>& entries) override;
  void SelectPreset(int index) override;
  void ResetCrossoverSelection() override;
  void AddToHistory(std::string_view line) override;
  void SetUsbHidCaption(std::string_view caption) override;
  void ShowProgressBox(bool shown) override;
  void SetProgressBoxPercent(int percent) override;
  bool AskYesNo(std::string_view title, std::string_view question) override;
  std::optional<std::string> AskSaveFileName(const FileDialog& dialog) override;
  std::optional<std::string> AskOpenFileName(const FileDialog& dialog) override;
  void SetPresetNameEdit(std::string_view name) override;

 private:
  MainWindow& main_;
  EditorWindow& editor_;
  Dialogs& dialogs_;
};

}  // namespace korvel
