#include "controller/link_controller.h"

#include <algorithm>
#include <utility>

#include "model/hex.h"
#include "model/settings_image.h"
#include "protocol/image_write.h"

namespace korvel {

namespace {

constexpr int kProgressTicksLimit = 100;
constexpr int kPercentPerProgressTick = 5;
constexpr Milliseconds kPauseBeforeConnect{100};
constexpr Milliseconds kPauseAfterClose{100};
constexpr Milliseconds kPauseBeforeClose{50};
constexpr Milliseconds kPauseAfterCurrentHeader{100};
constexpr Milliseconds kPauseAfterSlotHeader{50};

constexpr Panel kAllPanels[] = {Panel::Graph, Panel::ConnectionBar, Panel::Routing};

}  // namespace

std::string_view CaptionOf(ConnectButton button) {
  return button == ConnectButton::Connects ? kDisconnectCaption : kConnectCaption;
}

LinkController::LinkController(DspSettings& settings, Clock& clock, SerialPort& serial, Ui& ui)
    : settings_(settings), clock_(clock), serial_(serial), ui_(ui) {
  const struct {
    std::unique_ptr<Timer> Timers::*timer;
    std::string_view name;
    int milliseconds;
    void (LinkController::*onTimeout)();
  } kTimerTable[] = {
      // The send chain: pick the lowest raised slot and pause the poll...
      {&Timers::sendTimer, "sendTimer", 10, &LinkController::OnSendTimer},
      // ...send the picked slot's frame...
      {&Timers::Timer7, "Timer7", 200, &LinkController::OnTimer7},
      // ...and resume the poll and the picking.
      {&Timers::Timer4, "Timer4", 300, &LinkController::OnTimer4},
      // The poll: clear the receive buffer, send a poll request.
      {&Timers::Timer1, "Timer1", 500, &LinkController::OnTimer1},
      // No poll reply in time: disconnect with "interrupt.".
      {&Timers::intimer, "intimer", 2000, &LinkController::OnIntimer},
      // Connect deadlines: first data, the image, the names.
      {&Timers::chcon, "chcon", 800, &LinkController::ConnectDeadlinePassed},
      {&Timers::chcon112, "chcon112", 1500, &LinkController::ConnectDeadlinePassed},
      {&Timers::chcon188, "chcon188", 2500, &LinkController::ConnectDeadlinePassed},
      // The busy overlay's progress bar while connecting.
      {&Timers::Timer10, "Timer10", 100, &LinkController::OnTimer10},
      // The lamp shows linkReady.
      {&Timers::TimerONOFF, "TimerONOFF", 100, &LinkController::OnTimerOnOff},
      // The serial port list is refreshed while no link is up.
      {&Timers::refurbish, "refurbish", 2000, &LinkController::OnRefurbish},
  };
  for (const auto& entry : kTimerTable) {
    timers_.*entry.timer = MakeTimer(entry.name, entry.milliseconds, entry.onTimeout);
  }

  serial_.SetReceiver([this](ByteSpan bytes) { OnSerialBytes(bytes); });
  ports_.Update(serial_.ListPorts());
  timers_.TimerONOFF->start();
  timers_.refurbish->start();
}

LinkController::~LinkController() {
  SetUsbLink(nullptr);
  serial_.SetReceiver({});
}

void LinkController::SetUsbLink(UsbLink* usb) {
  if (usb_ != nullptr) {
    usb_->SetReceiver({});
    usb_->SetLinkReadyQuery({});
  }
  usb_ = usb;
  if (usb_ == nullptr) return;
  usb_->SetReceiver([this](std::string frameText) { OnUsbFrame(std::move(frameText)); });
  usb_->SetLinkReadyQuery([this] { return linkReady_; });
}

std::unique_ptr<Timer> LinkController::MakeTimer(std::string_view name, int milliseconds,
                                                 void (LinkController::*handler)()) {
  return clock_.CreateTimer(name, Milliseconds(milliseconds),
                            [this, handler] { (this->*handler)(); });
}

// --- connection ---------------------------------------------------------

void LinkController::OnConnectButton() {
  switch (connectButton_) {
    case ConnectButton::Connects:
      Connect();
      return;
    case ConnectButton::Disconnects:
      Disconnect();
      return;
  }
}

void LinkController::Connect() {
  ui_.HideEditorWindow();
  progressTicks_ = 0;
  ui_.SetBusyProgress(0);
  ui_.ShowBusyOverlay(true);
  SetPanelsEnabled(false);
  timers_.Timer10->start();

  if (const auto selected = ports_.selected()) {
    portNumber_ = ports_.portNumbers().at(*selected);
    portName_ = ports_.names().at(*selected);
  } else {
    // No port listed: the number stays, but there is nothing to open.
    portName_.clear();
  }

  clock_.WaitPumping(kPauseBeforeConnect);
  ConnectDevice();
  if (portNumber_ != kNoPort) SetConnectButton(ConnectButton::Disconnects);
}

void LinkController::ConnectDevice() {
  if (linkReady_) {
    CloseSerialPort();
    clock_.WaitPumping(kPauseAfterClose);
  }
  sendQueue_.Clear();
  // Nothing may poll, and so empty the buffer, while the connect exchange runs.
  StopSendChain();

  if (usb_ != nullptr && usb_->DeviceSelected()) {
    linkReady_ = true;
    portNumber_ = kUsbPort;
  } else {
    serialOpen_ = !portName_.empty() && serial_.Open(portName_);
    linkReady_ = serialOpen_;
    if (!linkReady_) {
      portNumber_ = kNoPort;
      ui_.ShowBusyOverlay(false);
      timers_.Timer10->stop();
      SetPanelsEnabled(true);
      ui_.ShowMessage(kNoPortMessage);
      return;
    }
  }

  if (usb_ != nullptr) usb_->ResetReassembly();
  rxHexBuffer_.clear();
  SendCurrentSettingsRequest(SettingsRequest::Connect);
  timers_.chcon->start();
  timers_.chcon112->start();
  timers_.chcon188->start();
}

void LinkController::Disconnect() {
  ui_.ShowBusyOverlay(false);
  SetPanelsEnabled(true);
  timers_.Timer10->stop();

  StopSendChain();
  // A deadline left running would end the next connect early.
  timers_.chcon->stop();
  timers_.chcon112->stop();
  timers_.chcon188->stop();

  // A request left unanswered answers nothing once the link is down.
  lastSettingsRequest_ = SettingsRequest::Connect;
  portNumber_ = kDisconnectedPort;
  clock_.WaitPumping(kPauseBeforeClose);
  CloseSerialPort();
  linkReady_ = false;
  ui_.ResetCrossoverSelection();
  SetConnectButton(ConnectButton::Connects);
}

void LinkController::ConnectDeadlinePassed() {
  Disconnect();
  ui_.ShowMessage(kConnectOvertimeMessage);
}

void LinkController::CloseSerialPort() {
  if (serialOpen_) {
    serial_.Close();
    serialOpen_ = false;
  }
  linkReady_ = false;
}

void LinkController::SetPanelsEnabled(bool enabled) {
  for (Panel panel : kAllPanels) ui_.SetPanelEnabled(panel, enabled);
}

void LinkController::SetConnectButton(ConnectButton button) {
  connectButton_ = button;
  ui_.SetConnectCaption(CaptionOf(button));
}

void LinkController::OnTimer10() {
  ++progressTicks_;
  ui_.SetBusyProgress(std::min(100, kPercentPerProgressTick * progressTicks_));
  if (progressTicks_ >= kProgressTicksLimit) timers_.Timer10->stop();
}

void LinkController::OnTimerOnOff() {
  ui_.SetLampColour(linkReady_ ? kLampLinkReady : kLampNoLink);
}

void LinkController::OnRefurbish() {
  if (!linkReady_) ports_.Update(serial_.ListPorts());
}

// --- sending ------------------------------------------------------------

void LinkController::BuildAndRaise(int slot) {
  if (linkReady_) sendQueue_.Raise(slot, ParameterWriteFrame(settings_, slot));
}

void LinkController::SendCopyCommand(CopyKind kind, int source, int destination) {
  if (linkReady_) sendQueue_.Raise(kChannelCopySlot, ChannelCopyFrame(kind, source, destination));
}

void LinkController::RaiseStatusRequest() {
  if (linkReady_) sendQueue_.RaiseStatusRequest();
}

Transport* LinkController::ActiveLink() {
  if (usb_ != nullptr && usb_->DeviceSelected()) return usb_;
  if (linkReady_ && serialOpen_) return &serial_;
  return nullptr;
}

void LinkController::SendFrame(ByteSpan frame) {
  if (Transport* link = ActiveLink()) link->SendFrame(frame);
}

bool LinkController::WriteSettingsImage(std::string_view imageText, int presetSlot) {
  const auto remainder = SettingsWritePayload(imageText, presetSlot);
  if (!remainder) return false;
  SendFrame(SettingsWriteHeader(presetSlot));
  clock_.WaitPumping(presetSlot == 0 ? kPauseAfterCurrentHeader : kPauseAfterSlotHeader);
  if (Transport* link = ActiveLink()) link->SendImageRemainder(*remainder);
  return true;
}

void LinkController::SendCurrentSettingsRequest(SettingsRequest purpose, int presetSlot) {
  lastSettingsRequest_ = purpose;
  SendFrame(presetSlot == 0 ? CurrentSettingsRequest() : RecallPresetRequest(presetSlot));
}

void LinkController::StopPolling() {
  // A slot picked but not yet sent waits with the raised ones; sent now, it
  // would restart the poll 300 ms later, in the middle of the exchange.
  if (slotInFlight_ != 0) sendQueue_.Requeue(slotInFlight_);
  StopSendChain();
}

void LinkController::ResumePolling() {
  timers_.Timer1->start();
  timers_.sendTimer->start();
}

void LinkController::SuspendPoll() {
  timers_.Timer1->stop();
  timers_.sendTimer->stop();
  timers_.intimer->stop();
}

void LinkController::StopSendChain() {
  SuspendPoll();
  timers_.Timer7->stop();
  timers_.Timer4->stop();
  slotInFlight_ = 0;
}

void LinkController::OnSendTimer() {
  if (!linkReady_) return;
  const auto slot = sendQueue_.TakeLowest();
  if (!slot) return;
  slotInFlight_ = *slot;
  SuspendPoll();
  timers_.Timer7->start();
}

void LinkController::OnTimer7() {
  if (!linkReady_) return;
  timers_.Timer7->stop();
  if (slotInFlight_ != 0) SendFrame(sendQueue_.FrameOf(slotInFlight_));
  slotInFlight_ = 0;
  timers_.Timer4->start();
}

void LinkController::OnTimer4() {
  timers_.Timer4->stop();
  ResumePolling();
}

void LinkController::OnTimer1() {
  if (!linkReady_) return;
  // A reply not recognised by now never will be.
  rxHexBuffer_.clear();
  SendFrame(PollRequest());
  timers_.intimer->start();
}

void LinkController::OnIntimer() {
  timers_.intimer->stop();
  Disconnect();
  ui_.ShowMessage(kInterruptMessage);
}

// --- receiving ----------------------------------------------------------

void LinkController::OnSerialBytes(ByteSpan bytes) {
  rxHexBuffer_ += HexText(bytes);
  ReceiveDispatcher(rxHexBuffer_, *this);
}

void LinkController::OnUsbFrame(std::string frameText) {
  rxHexBuffer_ = std::move(frameText);
  ReceiveDispatcher(rxHexBuffer_, *this);
}

void LinkController::ApplySettingsImage(std::string_view imageText) {
  // Without a link (a file loaded offline, a late USB reply after a failed
  // connect) the image must not bring one up.
  const bool wasReady = linkReady_;
  linkReady_ = false;
  ui_.HideEditorWindow();
  DecodeAndLimitSettingsImage(imageText, settings_);
  ui_.RefreshViews(RefreshCause::SettingsImage);
  // Nothing edited before the image may undo it on the processor, neither
  // what is queued nor a slot already picked.
  sendQueue_.Clear();
  slotInFlight_ = 0;
  linkReady_ = wasReady;
}

void LinkController::OnDataArrived() {
  ++dispatchCount_;
  if (usb_ != nullptr) usb_->ResetReassembly();
  timers_.chcon->stop();
  timers_.intimer->stop();
}

void LinkController::OnStatusReply(int activePresetByte) {
  activePreset_ = ActivePresetOfStatus(activePresetByte);
  ui_.SelectPreset(PresetListIndex(activePreset_));
}

void LinkController::OnCopyAcknowledgement() {
  ui_.RefreshViews(RefreshCause::CopyAcknowledgement);
}

void LinkController::OnGenericAcknowledgement() {
  if (presets_ != nullptr) presets_->OnGenericAcknowledgement();
}

bool LinkController::CollectingGroup() const {
  return presets_ != nullptr && presets_->CollectingGroup();
}

void LinkController::OnSlotImage(std::string image) { presets_->OnSlotImage(std::move(image)); }

void LinkController::OnCurrentSettingsImage(std::string image) {
  timers_.chcon112->stop();
  const SettingsRequest answered = std::exchange(lastSettingsRequest_, SettingsRequest::Connect);
  switch (answered) {
    case SettingsRequest::SaveToFile:
      if (presets_ != nullptr) presets_->OnCurrentImageForFile(std::move(image));
      ResumePolling();
      return;
    case SettingsRequest::Recall:
      ApplySettingsImage(image);
      if (presets_ != nullptr) presets_->OnRecallImage();
      ResumePolling();
      return;
    case SettingsRequest::Connect:
      ApplySettingsImage(image);
      ui_.ShowBusyOverlay(false);
      timers_.Timer10->stop();
      SetPanelsEnabled(true);
      SendFrame(PresetNamesRequest());
      return;
  }
}

void LinkController::OnPresetNames(std::string namesReply) {
  timers_.chcon188->stop();
  presetNames_ = DecodePresetNames(namesReply);
  ui_.SetPresetList(PresetListEntries(presetNames_));
  ui_.SelectPreset(0);
  if (presets_ != nullptr) presets_->OnPresetNamesReplaced();
  sendQueue_.RaiseStatusRequest();
  ResumePolling();
}

void LinkController::NotePresetStored(int presetSlot, std::string name) {
  if (!IsPresetSlot(presetSlot)) return;
  presetNames_[presetSlot - 1] = std::move(name);
  ui_.SetPresetList(PresetListEntries(presetNames_));
  activePreset_ = presetSlot;
  ui_.SelectPreset(PresetListIndex(activePreset_));
}

}  // namespace korvel
