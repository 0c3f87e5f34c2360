#pragma once

#include <string>
#include <string_view>

#include "controller/link/link_state.h"
#include "controller/link/send_chain.h"
#include "controller/port_list.h"
#include "controller/ui.h"
#include "model/rgb.h"

namespace korvel {

inline constexpr std::string_view kConnectCaption = "Connect";
inline constexpr std::string_view kDisconnectCaption = "Disconnect";
inline constexpr std::string_view kNoPortMessage = "No port or in use.";
inline constexpr std::string_view kConnectOvertimeMessage = "overtime,please try again.";
inline constexpr std::string_view kInterruptMessage = "interrupt.";
inline constexpr Rgb kLampLinkReady{0, 125, 0};
inline constexpr Rgb kLampNoLink{255, 0, 0};

// What the connect button RzButton1 does when clicked. Its caption says the
// opposite, as the processor's users know it: "Disconnect" while it connects.
enum class ConnectButton { Connects, Disconnects };
std::string_view CaptionOf(ConnectButton button);

// Connecting and disconnecting: the connect button, the serial port list,
// the busy overlay and the lamp. A connect opens the link and asks for the
// current settings; three deadlines (chcon, chcon112, chcon188) wait for
// the first data, the image and the names, and the poll's reply deadline
// (intimer) ends a link that has fallen silent.
class LinkConnection {
 public:
  LinkConnection(LinkState& link, SendChain& sendChain, Ui& ui)
      : link_(link), sendChain_(sendChain), ui_(ui) {}

  // Lists the serial ports and starts the lamp and the port-list refresh.
  void Start();

  // RzButton1: connects while its caption is "Disconnect", else disconnects.
  void OnConnectButton();
  // The connect exchange has put the processor's settings into effect: the
  // windows take input again while the names are read.
  void OnConnectImageApplied();

  void OnConnectDeadline();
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
  // Closes the serial port, if open; no link is up afterwards.
  void CloseLink();
  void EndBusyOverlay();
  void SetPanelsEnabled(bool enabled);
  void SetConnectButton(ConnectButton button);

  LinkState& link_;
  SendChain& sendChain_;
  Ui& ui_;
  int portNumber_ = kNoPort;
  std::string portName_;
  std::string linkOpen_;  // for the log: the link that is up, by name
  PortList ports_;
  int progressTicks_ = 0;
  ConnectButton connectButton_ = ConnectButton::Connects;
};

}  // namespace korvel
