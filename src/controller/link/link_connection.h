#pragma once

#include <string>
#include <string_view>

#include "controller/busy_state.h"
#include "controller/link/link_state.h"
#include "controller/link/send_chain.h"
#include "controller/link_events.h"
#include "controller/port_list.h"

namespace korvel {

// Connecting and disconnecting: the connect button, the serial port list,
// the busy overlay and the lamp. A connect opens the link and asks for the
// current settings; three deadlines (chcon, chcon112, chcon188) wait for
// the first data, the image and the names, and the poll's reply deadline
// (intimer) ends a link that has fallen silent.
class LinkConnection {
 public:
  LinkConnection(LinkState& link, SendChain& sendChain, BusyState& busy)
      : link_(link), sendChain_(sendChain), busy_(busy), events_(busy.events()) {}

  // Lists the serial ports and starts the lamp and the port-list refresh.
  void Start();

  // RzButton1: connects while no link is open, else disconnects.
  void OnConnectButton();
  // The connect exchange has put the processor's settings into effect: the
  // windows take input again while the names are read.
  void OnConnectImageApplied();

  void OnConnectDeadline(LinkLoss why);
  void OnIntimer();
  void OnTimer10();
  void OnTimerOnOff();
  void OnRefurbish();

  int portNumber() const { return portNumber_; }
  const PortList& ports() const { return ports_; }
  ConnectButton connectButton() const { return connectButton_; }

 private:
  void Connect();
  void ConnectDevice();
  void Disconnect();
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
  int progressTicks_ = 0;
  ConnectButton connectButton_ = ConnectButton::Connects;
};

}  // namespace korvel
