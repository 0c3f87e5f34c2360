#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/link_events.h"
#include "controller/prompts.h"
#include "model/refresh_cause.h"
#include "model/rgb.h"
#include "ui/window_texts.h"

namespace korvel {

// The main window's areas that are disabled while the program waits for the
// processor.
enum class Panel {
  Graph,          // Panel25
  ConnectionBar,  // Panel12
  Routing,        // Panel29
};

inline constexpr Rgb kLampLinkReady{0, 125, 0};
inline constexpr Rgb kLampNoLink{255, 0, 0};

// What the windows do when the link and the exchanges report, control by
// control; WindowPresenter decides what, from each event.
class WindowSurface {
 public:
  virtual ~WindowSurface() = default;

  // A text of the table as the windows show it.
  virtual std::string Text(WindowText text) { return std::string(EnglishText(text)); }
  // A name the core hands over (a channel's, "Out 1") as the windows show it.
  virtual std::string Name(std::string_view english) { return std::string(english); }

  virtual void ShowMessage(std::string_view text) = 0;
  virtual void HideEditorWindow() = 0;
  // The busy overlay RzGroupBox10 and its bar RzProgressBar2.
  virtual void ShowBusyOverlay(bool shown) = 0;
  virtual void SetBusyProgress(int percent) = 0;
  virtual void SetPanelEnabled(Panel panel, bool enabled) = 0;
  // RzButton1.
  virtual void SetConnectCaption(std::string_view caption) = 0;
  // AALabel43.
  virtual void SetLampColour(Rgb colour) = 0;
  // Every view shows the model again.
  virtual void RefreshViews(RefreshCause cause) = 0;
  // For the edit history and the snapshots; nothing by default.
  virtual void SettingsReplaced(const SettingsReplacement&) {}
  // The device preset list RzComboBox85: its entries, then the selected one
  // (-1 selects none).
  virtual void SetPresetList(const std::vector<std::string>& entries) = 0;
  virtual void SelectPreset(int index) = 0;
  // selectedCrossoverChannel := 0.
  virtual void ResetCrossoverSelection() = 0;
  // A new last line of the USB diagnostic list, selected.
  virtual void AddUsbDiagnostic(std::string_view line) = 0;
  virtual void SetUsbHidCaption(std::string_view caption) = 0;
  // The progress box RzGroupBox6 of the preset exchanges and its bar.
  virtual void ShowProgressBox(bool shown) = 0;
  virtual void SetProgressBoxPercent(int percent) = 0;
  // Its caption; empty: the box's own ("Please wait, sending ...").
  virtual void SetProgressBoxCaption(std::string_view caption) = 0;
  // A Yes/No warning box with "No" as the default button; true for "Yes".
  virtual bool AskYesNo(std::string_view title, std::string_view question) = 0;
  virtual std::optional<std::string> AskSaveFileName(const FileDialog& dialog) = 0;
  virtual std::optional<std::string> AskOpenFileName(const FileDialog& dialog) = 0;
  // The name edit edt1 of the store row.
  virtual void SetPresetNameEdit(std::string_view name) = 0;
};

}  // namespace korvel
