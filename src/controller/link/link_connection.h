#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "clock/one_shot.h"
#include "controller/busy_state.h"
#include "controller/link/link_state.h"
#include "controller/link/send_chain.h"
#include "controller/link_events.h"
#include "controller/port_list.h"
#include "model/progress_ticks.h"
#include "model/result.h"

namespace korvel {

// Connecting and disconnecting: the connect button, the serial port list,
// the busy overlay and the lamp. A connect opens the link and asks for the
// current settings; three deadlines (chcon, chcon112, chcon188) wait for
// the first data, the image and the names, and the poll's reply deadline
// (intimer) ends a link that has fallen silent. Each pause is a step on a
// timer; nothing waits in a nested loop.
class LinkConnection {
 public:
  LinkConnection(LinkState& link, SendChain& sendChain, BusyState& busy);

  // Lists the serial ports and starts the lamp and the port-list refresh.
  void Start();

  // RzButton1: connects while no link is open, else disconnects.
  void OnConnectButton();
  // The connect exchange has put the processor's settings into effect: the
  // windows take input again while the names are read.
  void OnConnectImageApplied();

  void OnConnectDeadline(LinkLoss why);
  void OnPollReplyDeadline();
  void OnConnectProgress();
  void OnLampTimer();
  void OnPortListRefresh();

  int portNumber() const { return portNumber_; }
  const PortList& ports() const { return ports_; }
  ConnectButton connectButton() const { return connectButton_; }

 private:
  // The connect's steps: a pause, the link opened (the port answers at
  // once, or a network port once connected), the settings asked for.
  void Connect();
  void ConnectDevice();
  void OpenLink();
  void OnPortOpened(const Result<>& opened);
  void NotOpened(std::string_view reason);
  void AskForSettings();
  // A pause, then the link closes; `then` runs once it has.
  void Disconnect(std::function<void()> then = {});
  // The link is down, and why; the connect ends if it ran.
  void Lose(LinkLoss why);
  // Closes the serial port, if open; no link is up afterwards.
  void CloseLink();
  // The connect exchange ends, if it runs, and its progress ticks with it.
  void EndConnect(ExchangeOutcome outcome);
  void SetConnectButton(ConnectButton button);

  LinkState& link_;
  SendChain& sendChain_;
  BusyState& busy_;
  LinkEvents& events_;
  int portNumber_ = kNoPort;
  std::string portName_;
  std::string linkOpen_;  // for the log: the link that is up, by name
  PortList ports_;
  ProgressTicks progress_{100, 5};
  ConnectButton connectButton_ = ConnectButton::Connects;
  bool opening_ = false;  // a port's answer to Open is awaited
  OneShot pauseBeforeConnect_, pauseAfterClose_, pauseBeforeClose_;
};

}  // namespace korvel
