#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "clock/clock.h"
#include "controller/link_controller.h"
#include "controller/link_events.h"
#include "controller/prompts.h"
#include "editing/settings_editor.h"
#include "preset_exchanges/preset_exchanges.h"
#include "server/api_device.h"

namespace korvel {

// The API's processor over the settings' one writer and the link and
// preset exchanges, the windows' or the headless server's. It hears what
// the link reports and answers what the exchanges ask, handing both on to
// the windows, when there are any, except the store question of a store
// the API asked for (whoever sent it has answered it). An
// edit is one step of the edit history, as a restore is; an exchange is
// pressed as its button is, from a timer of its own rather than from inside
// a request, once the edits answered before it have gone out.
class SessionDevice : public ApiDevice, public LinkEvents, public Prompts {
 public:
  // windows, prompts: the windows', told everything the link reports and
  // asked what the exchanges ask; without them, every question is Yes and
  // no file is chosen.
  SessionDevice(SettingsEditor& editor, Clock& clock, LinkEvents* windows = nullptr,
                Prompts* prompts = nullptr);
  ~SessionDevice() override;

  // The link and the exchanges, made with this as their events.
  void Attach(LinkController& link, PresetExchanges& presets);

  // Words for the log: a port not opened, a link lost, an exchange that failed.
  std::function<void(std::string_view)> onNotice;

  // ApiDevice.
  DeviceView View() const override;
  Result<> Edit(const DspSettings& settings, const std::string& step) override;
  Result<> StartRecall(int preset, std::function<void(const ExchangeResult&)> ended) override;
  Result<> StartStore(int preset, const std::string& name,
                      std::function<void(const ExchangeResult&)> ended) override;

  // LinkEvents.
  void ConnectButtonChanged(ConnectButton button) override;
  void LampTick(bool linkReady) override;
  void PortNotOpened(std::string_view port, std::string_view reason) override;
  void Linked() override;
  void LinkLost(LinkLoss why) override;
  void LinkClosed() override;
  void ImageReceived(std::string_view image) override;
  void SettingsReplaced(const SettingsReplacement& replacement) override;
  void RefreshViews(RefreshCause cause) override;
  void PresetListChanged(const std::vector<std::string>& entries) override;
  void PresetSelected(int index, PresetSelection why) override;
  void SlotNameChosen(std::string_view name) override;
  void StoreAcknowledged() override;
  void ExchangeStarted(const ExchangeStart& exchange) override;
  void ExchangeProgress(ExchangeKind kind, int percent) override;
  void ExchangeEnded(const ExchangeEnd& end) override;
  void UsbDiagnostic(std::string_view line) override;
  void UsbHidCaption(std::string_view caption) override;

  // Prompts.
  void CloseEditorWindow() override;
  bool AskToStore() override;
  std::optional<std::string> AskSaveFileName(const FileDialog& dialog) override;
  std::optional<std::string> AskOpenFileName(const FileDialog& dialog) override;

 private:
  Result<> Start(ExchangeKind kind, int preset, std::string name,
                 std::function<void(const ExchangeResult&)> ended);
  Result<> Refusal() const;
  void Press();
  // The running exchange ends: its requester is told.
  void Finish(bool done, std::string failure);
  void Notice(std::string_view words);

  SettingsEditor& editor_;
  LinkEvents* windows_;
  Prompts* prompts_;
  bool pressing_ = false;  // an exchange of the API is being pressed
  LinkController* link_ = nullptr;
  PresetExchanges* presets_ = nullptr;
  bool linked_ = false;  // the connect read the settings and the names; no loss since
  std::optional<int> progress_;
  struct Running {
    ExchangeResult result;
    std::string name;
    bool started = false;  // the exchange has told its start
    std::function<void(const ExchangeResult&)> ended;
  };
  std::optional<Running> running_;
  std::unique_ptr<Timer> press_;
};

}  // namespace korvel
