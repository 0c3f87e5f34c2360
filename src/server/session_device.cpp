#include "server/session_device.h"

#include "preset_exchanges/preset_messages.h"

namespace korvel {

namespace {


// How often an exchange the API started is looked at until it ends.
constexpr Milliseconds kWatchInterval{20};

}  // namespace

SessionDevice::SessionDevice(SettingsEditor& editor, LinkController& link, PresetExchanges& presets,
                             Clock& clock)
    : editor_(editor),
      link_(link),
      presets_(presets),
      press_(clock.CreateTimer("apiExchangePress", kWatchInterval, [this] { Press(); })),
      watch_(clock.CreateTimer("apiExchangeWatch", kWatchInterval, [this] { Watch(); })) {}

SessionDevice::~SessionDevice() = default;

DeviceView SessionDevice::View() const {
  DeviceView view;
  view.linked = link_.linkReady();
  view.activePreset = link_.activePreset();
  view.names = link_.presetNames();
  view.busy = running_.has_value() || presets_.busy();
  view.progress = view.busy ? progress_ : std::nullopt;
  view.settings = editor_.settings();
  return view;
}

Result<> SessionDevice::Refusal() const {
  if (running_ || presets_.busy()) return Failure{409, "another exchange with the processor runs"};
  return {};
}

Result<> SessionDevice::Edit(const DspSettings& settings, const std::string& step) {
  if (auto refused = Refusal(); !refused) return refused;
  if (editor_.stepOpen()) return Failure{409, "an edit in the window is under way"};
  editor_.ReplaceAll(settings, step);
  return {};
}

Result<> SessionDevice::StartRecall(int preset, std::function<void(const ExchangeEnd&)> ended) {
  return Start(ExchangeKind::Recall, preset, {}, std::move(ended));
}

Result<> SessionDevice::StartStore(int preset, const std::string& name,
                                   std::function<void(const ExchangeEnd&)> ended) {
  return Start(ExchangeKind::Store, preset, name, std::move(ended));
}

Result<> SessionDevice::Start(ExchangeKind kind, int preset, std::string name,
                              std::function<void(const ExchangeEnd&)> ended) {
  if (auto refused = Refusal(); !refused) return refused;
  if (!link_.linkReady()) return Failure{503, "the processor is not linked"};
  running_ = Running{{kind, preset, true, {}}, std::move(name), true, std::move(ended)};
  press_->start();
  return {};
}

bool SessionDevice::AllSent() const {
  if (link_.slotInFlight() != 0) return false;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (link_.sendQueue().IsRaised(slot)) return false;
  }
  return true;
}

void SessionDevice::Press() {
  // The edits the API answered go out first: a store right after an edit
  // stores it, and a recall does not drop it unsent.
  if (running_ && !AllSent() && link_.linkReady()) return;
  press_->stop();
  if (!running_) return;
  const int index = running_->end.preset - 1;
  // The press may pause for the processor, handling other input meanwhile.
  if (running_->end.kind == ExchangeKind::Recall) {
    presets_.OnRecallButton(index);
  } else {
    presets_.OnStoreButton(index, running_->name);
  }
  running_->pressing = false;
  watch_->start();
}

void SessionDevice::NoteMessage(std::string_view message) {
  if (!running_ || message == kStoredMessage) return;
  running_->end.done = false;
  running_->end.failure = std::string(message);
}

void SessionDevice::Watch() {
  if (!running_ || running_->pressing || presets_.busy()) return;
  watch_->stop();
  Running ran = std::move(*running_);
  running_.reset();
  if (ran.end.done && !link_.linkReady()) {
    ran.end.done = false;
    ran.end.failure = "the link to the processor was lost";
  }
  // The processor says which preset is active now.
  if (ran.end.done) link_.RaiseStatusRequest();
  if (ran.ended) ran.ended(ran.end);
}

}  // namespace korvel
