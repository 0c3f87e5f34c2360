#pragma once

#include <functional>
#include <string>

#include "clock/clock.h"
#include "ui/window_surface.h"

namespace korvel {

// The link's windows as lines on standard output, each stamped with the
// milliseconds since the clock started; a changed state prints once. The
// windows' presenter drives it, so its messages are the windows' own.
class ConsoleUi : public WindowSurface {
 public:
  // The clock the lines are stamped with (the link's, made after the
  // windows); lines before it is set are stamped 0.
  void StampWith(const Clock& clock) { clock_ = &clock; }

  std::function<void(std::string_view)> onMessage;
  std::function<void(int)> onPresetSelected;

  void ShowMessage(std::string_view text) override;
  void HideEditorWindow() override {}
  void ShowBusyOverlay(bool shown) override;
  void SetBusyProgress(int) override {}
  void SetPanelEnabled(Panel panel, bool enabled) override;
  void SetConnectCaption(std::string_view caption) override;
  void SetLampColour(Rgb colour) override;
  void RefreshViews(RefreshCause cause) override;
  void SetPresetList(const std::vector<std::string>& entries) override;
  void SelectPreset(int index) override;
  void ResetCrossoverSelection() override {}
  void AddUsbDiagnostic(std::string_view line) override;
  void SetUsbHidCaption(std::string_view caption) override;
  // No preset exchange runs from the console: nothing is asked or shown.
  void ShowProgressBox(bool) override {}
  void SetProgressBoxPercent(int) override {}
  void SetProgressBoxCaption(std::string_view) override {}
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
  std::optional<std::string> AskSaveFileName(const FileDialog&) override { return {}; }
  std::optional<std::string> AskOpenFileName(const FileDialog&) override { return {}; }
  void SetPresetNameEdit(std::string_view) override {}

 private:
  void Print(const std::string& line) const;

  const Clock* clock_ = nullptr;
  bool overlayShown_ = false;
  bool panelsEnabled_ = true;
  bool lampGreen_ = false;
};

}  // namespace korvel
