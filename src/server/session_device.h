#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "clock/clock.h"
#include "controller/link_controller.h"
#include "editing/settings_editor.h"
#include "preset_exchanges/preset_exchanges.h"
#include "server/api_device.h"

namespace korvel {

// The API's processor over the settings' one writer and the link and
// preset exchanges, the windows' or the headless server's. An edit is one
// step of the edit history, as a restore is; an exchange is pressed as its
// button is, from a timer of its own rather than from inside a request.
class SessionDevice : public ApiDevice {
 public:
  SessionDevice(SettingsEditor& editor, LinkController& link, PresetExchanges& presets,
                Clock& clock);
  ~SessionDevice() override;

  DeviceView View() const override;
  Result<> Edit(const DspSettings& settings, const std::string& step) override;
  Result<> StartRecall(int preset, std::function<void(const ExchangeEnd&)> ended) override;
  Result<> StartStore(int preset, const std::string& name,
                      std::function<void(const ExchangeEnd&)> ended) override;

  // What the windows (or the headless Ui) show meanwhile: an exchange's
  // progress, and a message, which during an API exchange is its failure.
  void SetProgress(std::optional<int> percent) { progress_ = percent; }
  void NoteMessage(std::string_view message);

 private:
  Result<> Start(ExchangeKind kind, int preset, std::string name,
                 std::function<void(const ExchangeEnd&)> ended);
  Result<> Refusal() const;
  bool AllSent() const;
  void Press();
  void Watch();

  SettingsEditor& editor_;
  LinkController& link_;
  PresetExchanges& presets_;
  struct Running {
    ExchangeEnd end;
    std::string name;
    bool pressing = true;  // pressed (or about to be), the press not yet returned
    std::function<void(const ExchangeEnd&)> ended;
  };
  std::optional<Running> running_;
  std::optional<int> progress_;
  std::unique_ptr<Timer> press_;
  std::unique_ptr<Timer> watch_;
};

}  // namespace korvel
