/*
 * Takes the link from closed to open and back as a chain of timer steps. Connect pauses, closes a
 * link that is still up, opens USB or the named serial port and sends the settings request; its
 * exchange stays busy until the image is applied, the port fails to open or Disconnect ends it.
 * Deadlines and a silent poll go through the same Disconnect, which cancels what is pending before
 * it closes. The ready flags and timers are shared with the send chain through LinkState.
 */
#include "controller/link/link_connection.h"

#include <utility>

namespace korvel {

namespace {

constexpr Milliseconds kPauseBeforeConnect{100};
constexpr Milliseconds kPauseAfterClose{100};
constexpr Milliseconds kPauseBeforeClose{50};
constexpr std::string_view kUsbLinkName = "USB";

}  // namespace

LinkConnection::LinkConnection(LinkState& link, SendChain& sendChain, BusyState& busy)
    : link_(link),
      sendChain_(sendChain),
      busy_(busy),
      events_(busy.events()),
      pauseBeforeConnect_(link.clock, "pauseBeforeConnect", kPauseBeforeConnect),
      pauseAfterClose_(link.clock, "pauseAfterClose", kPauseAfterClose),
      pauseBeforeClose_(link.clock, "pauseBeforeClose", kPauseBeforeClose) {}

void LinkConnection::Start() {
  ports_.Update(link_.serial.ListPorts());
  link_.timers.lampTimer->start();
  link_.timers.portListRefresh->start();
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
  progress_.Restart();
  busy_.Progress(0);
  link_.timers.connectProgress->start();

  // Number and name are copied before the pause, so a list refresh during it cannot change which
  // port is opened.
  if (const auto selected = ports_.selected()) {
    portNumber_ = ports_.portNumbers().at(*selected);
    portName_ = ports_.names().at(*selected);
  } else {
    // No port listed: the number stays, but there is nothing to open.
    portName_.clear();
  }

  pauseBeforeConnect_.Start([this] { ConnectDevice(); });
}

void LinkConnection::ConnectDevice() {
  if (!link_.linkReady) {
    OpenLink();
    return;
  }
  CloseLink();
  // A link that was up costs a second pause: the open comes 200 ms after the button instead of 100
  // ms.
  pauseAfterClose_.Start([this] { OpenLink(); });
}

void LinkConnection::OpenLink() {
  // Nothing may poll, and so empty the buffer, while the connect exchange runs.
  sendChain_.DropPending();
  sendChain_.Stop();

  // A selected USB device wins over the chosen serial port, and is ready at once without an answer
  // to wait for.
  if (link_.UsbSelected()) {
    link_.linkReady = true;
    portNumber_ = kUsbPort;
    linkOpen_ = kUsbLinkName;
    AskForSettings();
    return;
  }
  if (portName_.empty()) {
    NotOpened({});
    return;
  }
  // Set before the call, because the port may answer from inside Open; set afterwards, that answer
  // would be taken for a late one.
  opening_ = true;
  link_.serial.Open(portName_, [this](const Result<>& opened) { OnPortOpened(opened); });
}

void LinkConnection::OnPortOpened(const Result<>& opened) {
  // A port that answers after the connect has ended is not kept open.
  if (!std::exchange(opening_, false)) {
    if (opened) link_.serial.Close();
    return;
  }
  if (!opened) {
    link_.log.LinkNotOpened(portName_);
    NotOpened(opened.failure().reason);
    return;
  }
  link_.serialOpen = true;
  link_.linkReady = true;
  linkOpen_ = portName_;
  AskForSettings();
}

void LinkConnection::NotOpened(std::string_view reason) {
  link_.serialOpen = false;
  link_.linkReady = false;
  portNumber_ = kNoPort;
  EndConnect(ExchangeOutcome::NotConnected);
  events_.PortNotOpened(portName_, reason);
}

void LinkConnection::AskForSettings() {
  link_.log.LinkOpened(linkOpen_);
  // Half a reply left from an earlier link would otherwise be joined to the first one of this
  // link.
  if (link_.usb != nullptr) link_.usb->ResetReassembly();
  link_.rxHexBuffer.clear();
  sendChain_.SendCurrentSettingsRequest(SettingsRequest::Connect, 0);
  // All three deadlines count from the request, not from the reply before them.
  link_.timers.firstDataDeadline->start();
  link_.timers.imageDeadline->start();
  link_.timers.namesDeadline->start();
  SetConnectButton(ConnectButton::Disconnects);
}

// What could still open or send is stopped at once; only the close waits 50 ms. With opening_
// false, a port that answers late is closed again by OnPortOpened.
void LinkConnection::Disconnect(std::function<void()> then) {
  EndConnect(ExchangeOutcome::NotConnected);
  pauseBeforeConnect_.Cancel();
  pauseAfterClose_.Cancel();
  opening_ = false;
  // Slots still raised stay in the queue; OpenLink drops them at the next connect.
  sendChain_.Stop();
  // A deadline left running would end the next connect early.
  link_.timers.firstDataDeadline->stop();
  link_.timers.imageDeadline->stop();
  link_.timers.namesDeadline->stop();

  // A request left unanswered answers nothing once the link is down.
  sendChain_.ForgetSettingsRequest();
  portNumber_ = kDisconnectedPort;
  pauseBeforeClose_.Start([this, then = std::move(then)] {
    CloseLink();
    events_.LinkClosed();
    SetConnectButton(ConnectButton::Connects);
    if (then) then();
  });
}

void LinkConnection::OnConnectImageApplied() { EndConnect(ExchangeOutcome::Done); }

void LinkConnection::OnConnectDeadline(LinkLoss why) { Lose(why); }

void LinkConnection::OnPollReplyDeadline() {
  link_.timers.pollReplyDeadline->stop();
  // serialOpen records that the port was opened here, isOpen() what the port itself reports: they
  // differ when it has closed on its own.
  const bool portGone = link_.serialOpen && !link_.UsbSelected() && !link_.serial.isOpen();
  Lose(portGone ? LinkLoss::PortClosed : LinkLoss::PollUnanswered);
}

void LinkConnection::Lose(LinkLoss why) {
  // Passed as the last step, so LinkLost follows LinkClosed and the button's change.
  Disconnect([this, why] { events_.LinkLost(why); });
}

void LinkConnection::CloseLink() {
  if (link_.serialOpen) {
    link_.serial.Close();
    link_.serialOpen = false;
  }
  link_.linkReady = false;
  // Taking the name empties it, so a second close logs nothing.
  if (!linkOpen_.empty()) link_.log.LinkClosed(std::exchange(linkOpen_, {}));
}

void LinkConnection::EndConnect(ExchangeOutcome outcome) {
  link_.timers.connectProgress->stop();
  // The kind is checked because a disconnect can come during another exchange, which its own owner
  // has to end.
  if (busy_.running() == ExchangeKind::Connect) busy_.End(outcome);
}

void LinkConnection::SetConnectButton(ConnectButton button) {
  connectButton_ = button;
  events_.ConnectButtonChanged(button);
}

void LinkConnection::OnConnectProgress() {
  busy_.Progress(progress_.Tick());
  // Only the ticks stop here; the exchange stays busy until EndConnect.
  if (progress_.last()) link_.timers.connectProgress->stop();
}

void LinkConnection::OnLampTimer() { events_.LampTick(link_.linkReady); }

void LinkConnection::OnPortListRefresh() {
  if (!link_.linkReady) ports_.Update(link_.serial.ListPorts());
}

}  // namespace korvel
