#pragma once

#include <functional>
#include <optional>
#include <string>

#include "controller/link_events.h"
#include "model/dsp_settings.h"
#include "model/result.h"
#include "protocol/preset_names.h"

namespace korvel {

// What the API shows of one processor.
struct DeviceView {
  bool linked = false;
  int activePreset = 1;  // 1..20
  PresetNames names;
  bool busy = false;            // an exchange runs
  std::optional<int> progress;  // its percent, while it shows one
  DspSettings settings;
};

// How an exchange the API started (a recall or a store) ended.
struct ExchangeResult {
  ExchangeKind kind = ExchangeKind::Recall;
  int preset = 1;
  bool done = false;
  std::string failure;  // why not, when not done
};

// One processor as the API drives it: the editing session and the link of
// the windows or of the headless server. Failures carry the HTTP status
// that says why (409 busy, 503 not linked) in their code.
class ApiDevice {
 public:
  virtual ~ApiDevice() = default;

  virtual DeviceView View() const = 0;
  // Makes these the settings, as one step of the edit history under the
  // name, and sends what changed (nothing while not linked: an offline edit).
  virtual Result<> Edit(const DspSettings& settings, const std::string& step) = 0;
  // Starts the exchange; `ended` is told how it ended, later, unless the
  // start fails.
  virtual Result<> StartRecall(int preset, std::function<void(const ExchangeResult&)> ended) = 0;
  virtual Result<> StartStore(int preset, const std::string& name,
                              std::function<void(const ExchangeResult&)> ended) = 0;
};

}  // namespace korvel
