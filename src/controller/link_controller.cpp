#include "controller/link_controller.h"

#include <algorithm>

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

LinkController::LinkController(DspSettings& settings, Clock& clock, SerialPort& serial, Ui& ui)
    : settings_(settings), clock_(clock), serial_(serial), ui_(ui) {
  timers_.sendTimer = MakeTimer("sendTimer", 10, &LinkController::OnSendTimer);
  timers_.Timer7 = MakeTimer("Timer7", 200, &LinkController::OnTimer7);
  timers_.Timer4 = MakeTimer("Timer4", 300, &LinkController::OnTimer4);
  timers_.Timer1 = MakeTimer("Timer1", 500, &LinkController::OnTimer1);
  timers_.intimer = MakeTimer("intimer", 2000, &LinkController::OnIntimer);
  timers_.chcon = MakeTimer("chcon", 800, &LinkController::ConnectDeadlinePassed);
  timers_.chcon112 = MakeTimer("chcon112", 1500, &LinkController::ConnectDeadlinePassed);
  timers_.chcon188 = MakeTimer("chcon188", 2500, &LinkController::ConnectDeadlinePassed);
  timers_.Timer10 = MakeTimer("Timer10", 100, &LinkController::OnTimer10);
  timers_.TimerONOFF = MakeTimer("TimerONOFF", 100, &LinkController::OnTimerOnOff);
  timers_.refurbish = MakeTimer("refurbish", 2000, &LinkController::OnRefurbish);

  serial_.SetReceiver([this](ByteSpan bytes) { OnSerialBytes(bytes); });
  ports_.Update(serial_.ListPorts());
  timers_.TimerONOFF->start();
  timers_.refurbish->start();
}

LinkController::~LinkController() { serial_.SetReceiver({}); }

std::unique_ptr<Timer> LinkController::MakeTimer(std::string_view name, int milliseconds,
                                                 void (LinkController::*handler)()) {
  return clock_.CreateTimer(name, Milliseconds(milliseconds),
                            [this, handler] { (this->*handler)(); });
}

// --- connection ---------------------------------------------------------

void LinkController::OnConnectButton() {
  if (connectCaption_ == kDisconnectCaption) {
    Connect();
  } else {
    Disconnect();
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
  if (portNumber_ != kNoPort) SetCaption(kConnectCaption);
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
  SendFrame(CurrentSettingsRequest());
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

  portNumber_ = kDisconnectedPort;
  clock_.WaitPumping(kPauseBeforeClose);
  CloseSerialPort();
  linkReady_ = false;
  ui_.ResetCrossoverSelection();
  SetCaption(kDisconnectCaption);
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

void LinkController::SetCaption(std::string_view caption) {
  connectCaption_ = caption;
  ui_.SetConnectCaption(caption);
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
  if (presets_ != nullptr && presets_->SaveDumpPending()) {
    presets_->OnCurrentImageForFile(std::move(image));
    ResumePolling();
    return;
  }
  ApplySettingsImage(image);
  if (presets_ != nullptr && presets_->RecallPending()) {
    presets_->OnRecallImage();
    ResumePolling();
    return;
  }
  // The image answers the connect request.
  ui_.ShowBusyOverlay(false);
  timers_.Timer10->stop();
  SetPanelsEnabled(true);
  SendFrame(PresetNamesRequest());
}

void LinkController::OnPresetNames(std::string namesReply) {
  timers_.chcon188->stop();
  presetNames_ = DecodePresetNames(namesReply);
  ui_.SetPresetList(PresetListEntries(presetNames_));
  ui_.SelectPreset(0);
  sendQueue_.RaiseStatusRequest();
  ResumePolling();
}

}  // namespace korvel
