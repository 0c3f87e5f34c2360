#include "controller/link/link_connection.h"

#include <algorithm>
#include <utility>

namespace korvel {

namespace {

constexpr int kProgressTicksLimit = 100;
constexpr int kPercentPerProgressTick = 5;
constexpr Milliseconds kPauseBeforeConnect{100};
constexpr Milliseconds kPauseAfterClose{100};
constexpr Milliseconds kPauseBeforeClose{50};
constexpr std::string_view kUsbLinkName = "USB";

}  // namespace

void LinkConnection::Start() {
  ports_.Update(link_.serial.ListPorts());
  link_.timers.TimerONOFF->start();
  link_.timers.refurbish->start();
}

void LinkConnection::OnConnectButton() {
  switch (connectButton_) {
    case ConnectButton::Connects:
      Connect();
      return;
    case ConnectButton::Disconnects:
      Disconnect();
      return;
  }
}

void LinkConnection::Connect() {
  if (!busy_.Begin({ExchangeKind::Connect})) return;
  progressTicks_ = 0;
  busy_.Progress(0);
  link_.timers.Timer10->start();

  if (const auto selected = ports_.selected()) {
    portNumber_ = ports_.portNumbers().at(*selected);
    portName_ = ports_.names().at(*selected);
  } else {
    // No port listed: the number stays, but there is nothing to open.
    portName_.clear();
  }

  link_.clock.WaitPumping(kPauseBeforeConnect);
  ConnectDevice();
  if (portNumber_ != kNoPort) SetConnectButton(ConnectButton::Disconnects);
}

void LinkConnection::ConnectDevice() {
  if (link_.linkReady) {
    CloseLink();
    link_.clock.WaitPumping(kPauseAfterClose);
  }
  // Nothing may poll, and so empty the buffer, while the connect exchange runs.
  sendChain_.DropPending();
  sendChain_.Stop();

  if (link_.UsbSelected()) {
    link_.linkReady = true;
    portNumber_ = kUsbPort;
    linkOpen_ = kUsbLinkName;
  } else {
    link_.serialOpen = !portName_.empty() && link_.serial.Open(portName_);
    link_.linkReady = link_.serialOpen;
    if (!link_.linkReady) {
      if (!portName_.empty()) link_.log.LinkNotOpened(portName_);
      portNumber_ = kNoPort;
      EndConnect(ExchangeOutcome::NotConnected);
      events_.PortNotOpened(portName_, {});
      return;
    }
    linkOpen_ = portName_;
  }
  link_.log.LinkOpened(linkOpen_);

  if (link_.usb != nullptr) link_.usb->ResetReassembly();
  link_.rxHexBuffer.clear();
  sendChain_.SendCurrentSettingsRequest(SettingsRequest::Connect, 0);
  link_.timers.chcon->start();
  link_.timers.chcon112->start();
  link_.timers.chcon188->start();
}

void LinkConnection::Disconnect() {
  EndConnect(ExchangeOutcome::NotConnected);
  sendChain_.Stop();
  // A deadline left running would end the next connect early.
  link_.timers.chcon->stop();
  link_.timers.chcon112->stop();
  link_.timers.chcon188->stop();

  // A request left unanswered answers nothing once the link is down.
  sendChain_.ForgetSettingsRequest();
  portNumber_ = kDisconnectedPort;
  link_.clock.WaitPumping(kPauseBeforeClose);
  CloseLink();
  events_.LinkClosed();
  SetConnectButton(ConnectButton::Connects);
}

void LinkConnection::OnConnectImageApplied() { EndConnect(ExchangeOutcome::Done); }

void LinkConnection::OnConnectDeadline(LinkLoss why) { Lose(why); }

void LinkConnection::OnIntimer() {
  link_.timers.intimer->stop();
  Lose(LinkLoss::PollUnanswered);
}

void LinkConnection::Lose(LinkLoss why) {
  Disconnect();
  events_.LinkLost(why);
}

void LinkConnection::CloseLink() {
  if (link_.serialOpen) {
    link_.serial.Close();
    link_.serialOpen = false;
  }
  link_.linkReady = false;
  if (!linkOpen_.empty()) link_.log.LinkClosed(std::exchange(linkOpen_, {}));
}

void LinkConnection::EndConnect(ExchangeOutcome outcome) {
  link_.timers.Timer10->stop();
  if (busy_.running() == ExchangeKind::Connect) busy_.End(outcome);
}

void LinkConnection::SetConnectButton(ConnectButton button) {
  connectButton_ = button;
  events_.ConnectButtonChanged(button);
}

void LinkConnection::OnTimer10() {
  ++progressTicks_;
  busy_.Progress(std::min(100, kPercentPerProgressTick * progressTicks_));
  if (progressTicks_ >= kProgressTicksLimit) link_.timers.Timer10->stop();
}

void LinkConnection::OnTimerOnOff() { events_.LampTick(link_.linkReady); }

void LinkConnection::OnRefurbish() {
  if (!link_.linkReady) ports_.Update(link_.serial.ListPorts());
}

}  // namespace korvel
