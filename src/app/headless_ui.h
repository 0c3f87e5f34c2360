#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controller/ui.h"

namespace korvel {

// What the link and the exchanges ask of windows, where there are none (the
// headless server): each message is told to `onMessage` (and so the log),
// a progress to `onProgress`, every question is answered Yes (the store's
// "are you sure" was asked by the one who sent the request) and no file is
// chosen.
class HeadlessUi : public Ui {
 public:
  std::function<void(std::string_view message)> onMessage;
  std::function<void(std::optional<int> percent)> onProgress;

  void ShowMessage(std::string_view text) override;
  void HideEditorWindow() override {}
  void ShowBusyOverlay(bool shown) override { Progress(shown, 0); }
  void SetBusyProgress(int percent) override { Progress(true, percent); }
  void SetPanelEnabled(Panel, bool) override {}
  void SetConnectCaption(std::string_view) override {}
  void SetLampColour(Rgb) override {}
  void RefreshViews(RefreshCause) override {}
  void SetPresetList(const std::vector<std::string>&) override {}
  void SelectPreset(int) override {}
  void ResetCrossoverSelection() override {}
  void AddToHistory(std::string_view) override {}
  void SetUsbHidCaption(std::string_view) override {}
  void ShowProgressBox(bool shown) override { Progress(shown, 0); }
  void SetProgressBoxPercent(int percent) override { Progress(true, percent); }
  bool AskYesNo(std::string_view, std::string_view) override { return true; }
  std::optional<std::string> AskSaveFileName(const FileDialog&) override { return std::nullopt; }
  std::optional<std::string> AskOpenFileName(const FileDialog&) override { return std::nullopt; }
  void SetPresetNameEdit(std::string_view) override {}

 private:
  void Progress(bool shown, int percent);
};

}  // namespace korvel
