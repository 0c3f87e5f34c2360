/*
 * Turns requests of the API into button presses on the preset exchanges, and the events that come
 * back into answers for whoever asked. A start only records the request in running_ and starts a
 * timer; Press does the work on a later tick, the exchange events mark it started or ended, and
 * Finish calls the requester back. At most one request is held at a time, and while it is held,
 * edits and further starts are refused. Link events set linked_, which starts and presses consult,
 * before they go on to the windows. Attach must come before the first request or view.
 */
#include "server/session_device.h"

namespace korvel {

namespace {

// How often a pressed exchange looks whether the edits before it are out.
constexpr Milliseconds kPressInterval{20};

// These words reach both the log and the requester's failure. The switch has no default, so a
// compiler that checks enumerations can point out an outcome added later; the last return serves a
// value outside the enumeration.
std::string_view Words(ExchangeOutcome outcome) {
  switch (outcome) {
    case ExchangeOutcome::Done:
      return "done";
    case ExchangeOutcome::Cancelled:
      return "cancelled";
    case ExchangeOutcome::Refused:
      return "another exchange with the processor runs";
    case ExchangeOutcome::TimedOut:
      return "the processor did not answer in time";
    case ExchangeOutcome::NotConnected:
      return "the processor is not linked";
    case ExchangeOutcome::FileDamaged:
      return "the file is damaged";
    case ExchangeOutcome::FileNotRead:
      return "the file was not read";
    case ExchangeOutcome::FileNotSaved:
      return "the file was not saved";
    case ExchangeOutcome::Failed:
      return "failed";
  }
  return "failed";
}

std::string_view Words(LinkLoss why) {
  switch (why) {
    case LinkLoss::NothingReceived:
      return "the processor did not answer the connect";
    case LinkLoss::NoImage:
      return "the processor sent no settings";
    case LinkLoss::NoNames:
      return "the processor sent no preset names";
    case LinkLoss::PollUnanswered:
      return "the processor stopped answering";
    case LinkLoss::PortClosed:
      return "the port closed: it vanished or failed";
  }
  return "the link was lost";
}

}  // namespace

// The timer is only created here. It starts with the first accepted request.
SessionDevice::SessionDevice(SettingsEditor& editor, Clock& clock, LinkEvents* windows,
                             Prompts* prompts)
    : editor_(editor),
      windows_(windows),
      prompts_(prompts),
      press_(clock.CreateTimer("apiExchangePress", kPressInterval, [this] { Press(); })) {}

SessionDevice::~SessionDevice() = default;

// The link and the exchanges take this object as their events, so it has to exist before them and
// learns of them here. View, the edits and the starts use both pointers without a check.
void SessionDevice::Attach(LinkController& link, PresetExchanges& presets) {
  link_ = &link;
  presets_ = &presets;
}

void SessionDevice::Notice(std::string_view words) {
  if (onNotice) onNotice(words);
}

// Busy covers the window's exchanges as well as the API's, and a request still waiting for its
// press. Progress stays empty until the running exchange has told a percentage.
DeviceView SessionDevice::View() const {
  DeviceView view;
  view.linked = linked_;
  view.activePreset = link_->activePreset();
  view.names = link_->presetNames();
  view.busy = running_.has_value() || presets_->busy();
  view.progress = view.busy ? progress_ : std::nullopt;
  view.settings = editor_.settings();
  return view;
}

// The one test shared by edits and starts. It looks at running_ too, because a request waiting for
// its timer has not yet made the exchanges busy.
Result<> SessionDevice::Refusal() const {
  if (running_ || presets_->busy()) return Failure{409, "another exchange with the processor runs"};
  return {};
}

Result<> SessionDevice::Edit(const DspSettings& settings, const std::string& step) {
  if (auto refused = Refusal(); !refused) return refused;
  // An edit that meets an open step is refused, not queued, so the caller has to send it again.
  if (editor_.stepOpen()) return Failure{409, "an edit in the window is under way"};
  editor_.ReplaceAll(settings, step);
  return {};
}

Result<> SessionDevice::StartRecall(int preset, std::function<void(const ExchangeResult&)> ended) {
  return Start(ExchangeKind::Recall, preset, {}, std::move(ended));
}

Result<> SessionDevice::StartStore(int preset, const std::string& name,
                                   std::function<void(const ExchangeResult&)> ended) {
  return Start(ExchangeKind::Store, preset, name, std::move(ended));
}

// The preset number counts from 1 here, and its range is not checked. Success means only that the
// request is recorded: how the exchange went comes later through ended, which is not called when
// this returns a failure.
Result<> SessionDevice::Start(ExchangeKind kind, int preset, std::string name,
                              std::function<void(const ExchangeResult&)> ended) {
  if (auto refused = Refusal(); !refused) return refused;
  if (!linked_) return Failure{503, "the processor is not linked"};
  running_ = Running{{kind, preset, false, {}}, std::move(name), false, std::move(ended)};
  press_->start();
  return {};
}

// Runs on each tick while a request waits. With edits still going out and the link up, it leaves
// the timer running and looks again 20 ms later. A lost link ends the wait, since the edits may
// then never go out.
void SessionDevice::Press() {
  // The edits the API answered go out first: a store right after an edit
  // stores it.
  if (running_ && !link_->Idle() && linked_) return;
  // Stopped before the press, so that no later tick presses the same request again.
  press_->stop();
  if (!running_) return;
  // The buttons count from 0: preset 3 is index 2.
  const int index = running_->result.preset - 1;
  // Set only for the length of the call below, so AskToStore answers yes for this store and still
  // asks for one the user begins.
  pressing_ = true;
  if (running_->result.kind == ExchangeKind::Recall) {
    presets_->OnRecallButton(index);
  } else {
    presets_->OnStoreButton(index, running_->name);
  }
  // The call may already have marked the exchange started, or ended it and emptied running_, so
  // both are looked at next.
  pressing_ = false;
  // A press that started nothing (the link went down, the window began
  // another) ends here.
  if (running_ && !running_->started) {
    Finish(false,
           linked_ ? "another exchange with the processor runs" : "the processor is not linked");
  }
}

// Needs a request in running_. It is moved out and cleared before the callback, so the requester
// finds the device free and may start the next exchange from inside it.
void SessionDevice::Finish(bool done, std::string failure) {
  Running ran = std::move(*running_);
  running_.reset();
  ran.result.done = done;
  ran.result.failure = std::move(failure);
  // The processor says which preset is active now.
  if (done && ran.result.kind == ExchangeKind::Recall) link_->RaiseStatusRequest();
  if (ran.ended) ran.ended(ran.result);
}

void SessionDevice::ExchangeStarted(const ExchangeStart& exchange) {
  progress_.reset();
  // Tells Press that its press took hold. The kind alone decides the match.
  if (running_ && exchange.kind == running_->result.kind) running_->started = true;
  if (windows_) windows_->ExchangeStarted(exchange);
}

void SessionDevice::ExchangeProgress(ExchangeKind kind, int percent) {
  progress_ = percent;
  if (windows_) windows_->ExchangeProgress(kind, percent);
}

// The windows hear of the end before the requester does. A refused attempt ends nothing here: if
// it was the API's own press, started is still false and Press reports it.
void SessionDevice::ExchangeEnded(const ExchangeEnd& end) {
  if (windows_) windows_->ExchangeEnded(end);
  progress_.reset();
  if (end.outcome != ExchangeOutcome::Done && end.outcome != ExchangeOutcome::Refused) {
    Notice(Words(end.outcome));
  }
  if (!running_ || end.kind != running_->result.kind || end.outcome == ExchangeOutcome::Refused) {
    return;
  }
  const bool done = end.outcome == ExchangeOutcome::Done;
  Finish(done, done ? std::string() : std::string(Words(end.outcome)));
}

void SessionDevice::Linked() {
  linked_ = true;
  if (windows_) windows_->Linked();
}

// A request still waiting for its press is not ended here. The next tick finds the link down,
// presses at once and, if nothing starts, tells the requester that the processor is not linked.
void SessionDevice::LinkLost(LinkLoss why) {
  linked_ = false;
  Notice(Words(why));
  if (windows_) windows_->LinkLost(why);
}

// Unlike a loss, a closed link puts no words in the log.
void SessionDevice::LinkClosed() {
  linked_ = false;
  if (windows_) windows_->LinkClosed();
}

void SessionDevice::PortNotOpened(std::string_view port, std::string_view reason) {
  // An empty port name stands for no port to try, so the reason is left out of the words.
  Notice(port.empty() ? std::string("no serial port is listed")
                      : std::string(port) + " not opened: " + std::string(reason));
  if (windows_) windows_->PortNotOpened(port, reason);
}

// The rest only passes on to the windows.
void SessionDevice::ConnectButtonChanged(ConnectButton button) {
  if (windows_) windows_->ConnectButtonChanged(button);
}
void SessionDevice::LampTick(bool linkReady) {
  if (windows_) windows_->LampTick(linkReady);
}
void SessionDevice::ImageReceived(std::string_view image) {
  if (windows_) windows_->ImageReceived(image);
}
void SessionDevice::SettingsReplaced(const SettingsReplacement& replacement) {
  if (windows_) windows_->SettingsReplaced(replacement);
}
void SessionDevice::RefreshViews(RefreshCause cause) {
  if (windows_) windows_->RefreshViews(cause);
}
void SessionDevice::PresetListChanged(const std::vector<std::string>& entries) {
  if (windows_) windows_->PresetListChanged(entries);
}
void SessionDevice::PresetSelected(int index, PresetSelection why) {
  if (windows_) windows_->PresetSelected(index, why);
}
void SessionDevice::SlotNameChosen(std::string_view name) {
  if (windows_) windows_->SlotNameChosen(name);
}
void SessionDevice::StoreAcknowledged() {
  if (windows_) windows_->StoreAcknowledged();
}
void SessionDevice::UsbDiagnostic(std::string_view line) {
  if (windows_) windows_->UsbDiagnostic(line);
}
void SessionDevice::UsbHidCaption(std::string_view caption) {
  if (windows_) windows_->UsbHidCaption(caption);
}

void SessionDevice::CloseEditorWindow() {
  if (prompts_) prompts_->CloseEditorWindow();
}
// The order matters: the user is asked only when the API is not pressing and there are prompts to
// ask.
bool SessionDevice::AskToStore() { return pressing_ || !prompts_ || prompts_->AskToStore(); }
std::optional<std::string> SessionDevice::AskSaveFileName(const FileDialog& dialog) {
  return prompts_ ? prompts_->AskSaveFileName(dialog) : std::nullopt;
}
std::optional<std::string> SessionDevice::AskOpenFileName(const FileDialog& dialog) {
  return prompts_ ? prompts_->AskOpenFileName(dialog) : std::nullopt;
}

}  // namespace korvel
