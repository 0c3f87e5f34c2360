#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/refresh_cause.h"
#include "model/rgb.h"

namespace korvel {

// The main window's areas that are disabled while the program waits for the
// processor.
enum class Panel {
  Graph,          // Panel25
  ConnectionBar,  // Panel12
  Routing,        // Panel29
};

// What replaced the whole settings, for what is kept of those before.
enum class Replacement { ConnectImage, Recall, FileLoad, GroupFileLoad };
struct SettingsReplacement {
  Replacement kind;
  std::string_view name;   // "Pre3" for a recall, the file's name for a load
  std::string_view image;  // the image as received, at a connect
};

// A standard file dialog: the file name it proposes and the one label of its
// filter, which lists every file.
struct FileDialog {
  std::string_view defaultName;
  std::string_view filterLabel;
};

// What the link asks of the windows.
class Ui {
 public:
  virtual ~Ui() = default;

  virtual void ShowMessage(std::string_view text) = 0;
  virtual void HideEditorWindow() = 0;
  // The busy overlay RzGroupBox10 and its bar RzProgressBar2.
  virtual void ShowBusyOverlay(bool shown) = 0;
  virtual void SetBusyProgress(int percent) = 0;
  virtual void SetPanelEnabled(Panel panel, bool enabled) = 0;
  // RzButton1: "Disconnect" while no link is open, "Connect" while one is.
  virtual void SetConnectCaption(std::string_view caption) = 0;
  // AALabel43.
  virtual void SetLampColour(Rgb colour) = 0;
  // Every view shows the model again, after a settings image or after the
  // processor acknowledged a channel copy the model already holds.
  virtual void RefreshViews(RefreshCause cause) = 0;
  // The whole settings were replaced: the model holds the new ones, the
  // views do not show them yet (a 20-group load, which leaves the current
  // settings alone, tells before it starts). For the edit history and the snapshots; nothing by default.
  virtual void SettingsReplaced(const SettingsReplacement&) {}
  // The device preset list RzComboBox85: its entries, then the selected one
  // (-1 selects none).
  virtual void SetPresetList(const std::vector<std::string>& entries) = 0;
  virtual void SelectPreset(int index) = 0;
  // selectedCrossoverChannel := 0.
  virtual void ResetCrossoverSelection() = 0;
  // A new last line of the USB diagnostic list HistoryListBox, selected.
  virtual void AddToHistory(std::string_view line) = 0;
  // The hidden label lbl_usbhid, which notes the USB device's arrival and removal.
  virtual void SetUsbHidCaption(std::string_view caption) = 0;

  // The progress box RzGroupBox6 of the preset exchanges and its bar.
  virtual void ShowProgressBox(bool shown) = 0;
  virtual void SetProgressBoxPercent(int percent) = 0;
  // A Yes/No warning box with "No" as the default button; true for "Yes".
  virtual bool AskYesNo(std::string_view title, std::string_view question) = 0;
  // The chosen file's path; nothing when the dialog was cancelled. The save
  // dialog asks before an existing file is replaced.
  virtual std::optional<std::string> AskSaveFileName(const FileDialog& dialog) = 0;
  virtual std::optional<std::string> AskOpenFileName(const FileDialog& dialog) = 0;
  // The name edit edt1 of the store row.
  virtual void SetPresetNameEdit(std::string_view name) = 0;
};

}  // namespace korvel
