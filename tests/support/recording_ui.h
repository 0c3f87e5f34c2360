#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "ui/window_presenter.h"

namespace korvel {

// Keeps what the link showed, as a person would see it: the windows'
// presenter turns the link's events into what this records. It stands for
// the events and the prompts wherever the link takes them.
class RecordingUi : public WindowSurface {
 public:
  explicit RecordingUi(const Clock& clock) : clock_(clock) {}

  // The events as they came, besides what they showed.
  class Presenter : public WindowPresenter {
   public:
    using WindowPresenter::WindowPresenter;
    std::vector<LinkLoss> losses;
    void LinkLost(LinkLoss why) override {
      losses.push_back(why);
      WindowPresenter::LinkLost(why);
    }
  };
  Presenter presenter{*this};
  operator LinkEvents&() { return presenter; }
  operator Prompts&() { return presenter; }

  std::vector<std::string> messages;
  std::vector<Microseconds> messageTimes;
  std::string caption = "Disconnect";
  bool overlayShown = false;
  int busyProgress = 0;
  std::map<Panel, bool> panelEnabled{
      {Panel::Graph, true}, {Panel::ConnectionBar, true}, {Panel::Routing, true}};
  Rgb lamp{255, 0, 0};
  int refreshes = 0;
  std::vector<RefreshCause> refreshCauses;
  int editorHides = 0;
  int crossoverResets = 0;
  std::vector<std::string> presetList;
  int selectedPreset = -1;
  std::vector<int> selections;
  std::vector<std::string> history;
  std::string usbHidCaption;
  bool progressBoxShown = false;
  std::vector<int> progressPercents;  // every value the bar was set to
  std::string progressCaption;        // empty: the box's own
  std::vector<std::string> questions;
  bool answerYes = true;
  // A dialog as it was offered: "save" or "open", its default name and label.
  struct Dialog {
    std::string kind, defaultName, filterLabel;
    Microseconds time;
  };
  std::vector<Dialog> dialogs;
  // While unset, the dialog returns nullopt, so no file name is given.
  std::optional<std::string> saveFileName;  // the answer of every save dialog
  std::optional<std::string> openFileName;  // and of every open dialog
  std::string presetNameEdit;

  void ShowMessage(std::string_view text) override {
    messages.emplace_back(text);
    messageTimes.push_back(clock_.Now());
  }
  void HideEditorWindow() override { ++editorHides; }
  void ShowBusyOverlay(bool shown) override { overlayShown = shown; }
  void SetBusyProgress(int percent) override { busyProgress = percent; }
  void SetPanelEnabled(Panel panel, bool enabled) override { panelEnabled[panel] = enabled; }
  void SetConnectCaption(std::string_view text) override { caption = text; }
  void SetLampColour(Rgb colour) override { lamp = colour; }
  void RefreshViews(RefreshCause cause) override {
    ++refreshes;
    refreshCauses.push_back(cause);
  }
  void SetPresetList(const std::vector<std::string>& entries) override {
    presetList = entries;
    selectedPreset = -1;
  }
  void SelectPreset(int index) override {
    selectedPreset = index;
    selections.push_back(index);
  }
  void ResetCrossoverSelection() override { ++crossoverResets; }
  void AddUsbDiagnostic(std::string_view line) override { history.emplace_back(line); }
  void SetUsbHidCaption(std::string_view text) override { usbHidCaption = text; }
  void ShowProgressBox(bool shown) override { progressBoxShown = shown; }
  void SetProgressBoxPercent(int percent) override { progressPercents.push_back(percent); }
  void SetProgressBoxCaption(std::string_view text) override { progressCaption = text; }
  bool AskYesNo(std::string_view, std::string_view question) override {
    questions.emplace_back(question);
    return answerYes;
  }
  std::optional<std::string> AskSaveFileName(const FileDialog& dialog) override {
    dialogs.push_back(
        {"save", std::string(dialog.defaultName), std::string(dialog.filterLabel), clock_.Now()});
    return saveFileName;
  }
  std::optional<std::string> AskOpenFileName(const FileDialog& dialog) override {
    dialogs.push_back(
        {"open", std::string(dialog.defaultName), std::string(dialog.filterLabel), clock_.Now()});
    return openFileName;
  }
  void SetPresetNameEdit(std::string_view name) override { presetNameEdit = name; }

  bool AllPanelsEnabled() const {
    // Covers the three panels set at the start plus any that SetPanelEnabled has added to the map
    // since.
    for (const auto& [panel, enabled] : panelEnabled) {
      if (!enabled) return false;
    }
    return true;
  }

 private:
  // Held by reference, so the clock must outlive this object; LinkFixture declares its clock first
  // for that order.
  const Clock& clock_;
};

}  // namespace korvel
