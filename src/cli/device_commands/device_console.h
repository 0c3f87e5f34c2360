#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/kit/progress_line.h"
#include "controller/link_events.h"
#include "controller/prompts.h"

namespace korvel {

// A failure the link or an exchange reported, in korvelctl's words, with
// its exit status.
struct ConsoleFailure {
  std::string message;
  int exitStatus;
  bool portNotOpened = false;  // the connect found no port to open
  std::string reason = {};     // and why the port it tried did not open
};

// What korvelctl's device commands make of the link's events and stand in
// for the windows' questions: a failure is kept for the command to report,
// the file dialogs answer with the file named on the command line, the
// store question is answered yes (the command asked for the store), and
// an exchange's progress is a progress line on standard error.
class DeviceConsole : public LinkEvents, public Prompts {
 public:
  DeviceConsole(ProgressLine& progress, int linkExitStatus, int failedExitStatus)
      : progress_(progress), linkExit_(linkExitStatus), failedExit_(failedExitStatus) {}

  // What the next file dialog answers; nothing cancels it.
  void AnswerFileDialogs(std::optional<std::string> path) { path_ = std::move(path); }
  // The name of the long exchange the progress line shows next.
  void LabelProgress(std::string label) { label_ = std::move(label); }

  // The first failure reported since the last call, if any.
  std::optional<ConsoleFailure> TakeFailure();
  bool failed() const { return failure_.has_value(); }
  bool linked() const { return linked_; }
  // How many status replies (the active preset) and store acknowledgements
  // have come since the start.
  int statusReplies() const { return statusReplies_; }
  int storesAcknowledged() const { return storesAcknowledged_; }
  // How many exchanges have ended, refused ones too.
  int exchangesEnded() const { return exchangesEnded_; }

  void ConnectButtonChanged(ConnectButton) override {}
  void LampTick(bool) override {}
  void PortNotOpened(std::string_view port, std::string_view reason) override;
  void Linked() override { linked_ = true; }
  void LinkLost(LinkLoss why) override;
  void LinkClosed() override { linked_ = false; }
  void RefreshViews(RefreshCause) override {}
  void PresetListChanged(const std::vector<std::string>&) override {}
  void PresetSelected(int, PresetSelection why) override {
    if (why == PresetSelection::Status) ++statusReplies_;
  }
  void SlotNameChosen(std::string_view) override {}
  void StoreAcknowledged() override { ++storesAcknowledged_; }
  void ExchangeStarted(const ExchangeStart&) override {}
  void ExchangeProgress(ExchangeKind kind, int percent) override;
  void ExchangeEnded(const ExchangeEnd& end) override;
  void UsbDiagnostic(std::string_view) override {}
  void UsbHidCaption(std::string_view) override {}

  void CloseEditorWindow() override {}
  bool AskToStore() override { return true; }
  std::optional<std::string> AskSaveFileName(const FileDialog&) override;
  std::optional<std::string> AskOpenFileName(const FileDialog&) override { return path_; }

 private:
  void Fail(ConsoleFailure failure);

  ProgressLine& progress_;
  int linkExit_;
  int failedExit_;
  std::optional<std::string> path_;
  std::string label_;
  bool progressShown_ = false;
  std::optional<ConsoleFailure> failure_;
  bool linked_ = false;
  int statusReplies_ = 0;
  int storesAcknowledged_ = 0;
  int exchangesEnded_ = 0;
};

}  // namespace korvel
