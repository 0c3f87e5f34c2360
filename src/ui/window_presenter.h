#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controller/link_events.h"
#include "controller/prompts.h"
#include "ui/window_surface.h"

namespace korvel {

// Turns what the link and the exchanges report into what the windows show:
// the texts of the table, the wait boxes and the panels they lock, the
// caption, the lamp. Standard library only, so every front (the windows,
// the link checker, the tests' recording) shows the same.
class WindowPresenter : public LinkEvents, public Prompts {
 public:
  explicit WindowPresenter(WindowSurface& surface) : surface_(surface) {}

  void ConnectButtonChanged(ConnectButton button) override {
    surface_.SetConnectCaption(surface_.Text(CaptionOf(button)));
  }
  void LampTick(bool linkReady) override {
    surface_.SetLampColour(linkReady ? kLampLinkReady : kLampNoLink);
  }
  void PortNotOpened(std::string_view port, std::string_view reason) override {
    std::string message = surface_.Text(WindowText::NoPort);
    if (!port.empty() && !reason.empty()) {
      message.append("\n").append(Filled(surface_.Text(WindowText::PortTried), {port, reason}));
    }
    surface_.ShowMessage(message);
  }
  void Linked() override {}
  void LinkLost(LinkLoss why) override { surface_.ShowMessage(surface_.Text(MessageOf(why))); }
  void LinkClosed() override { surface_.ResetCrossoverSelection(); }

  void SettingsReplaced(const SettingsReplacement& replacement) override {
    // A group load leaves the current settings, and the editor window, alone.
    if (replacement.kind != Replacement::GroupFileLoad) surface_.HideEditorWindow();
    surface_.SettingsReplaced(replacement);
  }
  void RefreshViews(RefreshCause cause) override { surface_.RefreshViews(cause); }

  void PresetListChanged(const std::vector<std::string>& entries) override {
    surface_.SetPresetList(entries);
  }
  void PresetSelected(int index, PresetSelection) override { surface_.SelectPreset(index); }
  void SlotNameChosen(std::string_view name) override { surface_.SetPresetNameEdit(name); }
  void StoreAcknowledged() override { surface_.ShowMessage(surface_.Text(WindowText::Stored)); }

  void ExchangeStarted(const ExchangeStart& exchange) override {
    const ExchangeKind kind = exchange.kind;
    if (kind == ExchangeKind::Connect || kind == ExchangeKind::SendQueued) {
      surface_.HideEditorWindow();
    }
    // A sweep says what it measures; the rest keep the box's own caption.
    progressCaption_.clear();
    if (kind == ExchangeKind::Measure) {
      progressCaption_ =
          Filled(surface_.Text(WindowText::Measuring), {surface_.Name(exchange.name)});
    } else if (kind == ExchangeKind::Align) {
      progressCaption_ = surface_.Text(WindowText::Aligning);
    }
  }
  void ExchangeProgress(ExchangeKind kind, int percent) override {
    if (!shown_) {
      ShowWaitBox(kind, percent);
    } else if (kind == ExchangeKind::Connect) {
      surface_.SetBusyProgress(percent);
    } else {
      surface_.SetProgressBoxPercent(percent);
    }
  }
  void ExchangeEnded(const ExchangeEnd& end) override {
    if (end.outcome != ExchangeOutcome::Refused) HideWaitBox();
    if (const auto text = MessageOf(end)) {
      surface_.ShowMessage(Filled(surface_.Text(*text), {end.reason}));
    }
  }

  void UsbDiagnostic(std::string_view line) override { surface_.AddUsbDiagnostic(line); }
  void UsbHidCaption(std::string_view caption) override { surface_.SetUsbHidCaption(caption); }

  // Prompts. A file dialog takes the place of the wait box.
  void CloseEditorWindow() override { surface_.HideEditorWindow(); }
  bool AskToStore() override {
    return surface_.AskYesNo(surface_.Text(WindowText::StoreQuestionTitle),
                             surface_.Text(WindowText::StoreQuestion));
  }
  std::optional<std::string> AskSaveFileName(const FileDialog& dialog) override {
    HideWaitBox();
    return surface_.AskSaveFileName(dialog);
  }
  std::optional<std::string> AskOpenFileName(const FileDialog& dialog) override {
    HideWaitBox();
    return surface_.AskOpenFileName(dialog);
  }

 private:
  // The connect covers the main window with the busy overlay; the other
  // exchanges show the progress box and lock the connection bar and the
  // lower panel, and the queued edits the graph too.
  void ShowWaitBox(ExchangeKind kind, int percent) {
    shown_ = kind;
    if (kind == ExchangeKind::Connect) {
      surface_.SetBusyProgress(percent);
      surface_.ShowBusyOverlay(true);
      for (Panel panel : {Panel::Graph, Panel::ConnectionBar, Panel::Routing}) {
        surface_.SetPanelEnabled(panel, false);
      }
      return;
    }
    surface_.SetProgressBoxCaption(progressCaption_);
    surface_.SetProgressBoxPercent(percent);
    surface_.ShowProgressBox(true);
    if (kind == ExchangeKind::SendQueued) surface_.SetPanelEnabled(Panel::Graph, false);
    surface_.SetPanelEnabled(Panel::ConnectionBar, false);
    surface_.SetPanelEnabled(Panel::Routing, false);
  }

  void HideWaitBox() {
    if (!shown_) return;
    if (*shown_ == ExchangeKind::Connect) {
      surface_.ShowBusyOverlay(false);
    } else {
      surface_.ShowProgressBox(false);
    }
    shown_.reset();
    for (Panel panel : {Panel::Graph, Panel::ConnectionBar, Panel::Routing}) {
      surface_.SetPanelEnabled(panel, true);
    }
  }

  WindowSurface& surface_;
  std::optional<ExchangeKind> shown_;  // the exchange whose wait box shows
  std::string progressCaption_;        // the progress box's, for the exchange started last
};

}  // namespace korvel
