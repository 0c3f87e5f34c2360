#pragma once

#include <functional>
#include <string>

#include "clock/clock.h"
#include "controller/ui.h"

namespace korvel {

// The link's windows as lines on standard output, each stamped with the
// milliseconds since the clock started; a changed state prints once.
class ConsoleUi : public Ui {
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
  void RefreshViews() override;
  void SetPresetList(const std::vector<std::string>& entries) override;
  void SelectPreset(int index) override;
  void ResetCrossoverSelection() override {}
  void AddToHistory(std::string_view line) override;
  void SetUsbHidCaption(std::string_view caption) override;

 private:
  void Print(const std::string& line) const;

  const Clock* clock_ = nullptr;
  bool overlayShown_ = false;
  bool panelsEnabled_ = true;
  bool lampGreen_ = false;
};

}  // namespace korvel
