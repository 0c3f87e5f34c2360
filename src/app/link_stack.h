#pragma once

#include "app/qt_log_sink.h"
#include "clock/clock.h"
#include "controller/link_controller.h"
#include "controller/link_events.h"
#include "controller/preset_replies.h"
#include "hid/hid_api_bus.h"
#include "hid/hid_link.h"
#include "model/settings_writer.h"
#include "serial/port_switch.h"
#include "serial/serial_link.h"
#include "serial/tcp_link.h"

namespace korvel {

// The link: builds and owns the serial links (local and TCP), the HID bus
// and link, and the
// controller, and wires them (each link hands what it receives to the
// controller through its receiver). The caller owns the settings' writer, the
// clock and the windows and keeps them alive for as long as the stack. Made
// on the user-interface thread once a QCoreApplication exists; everything
// then runs on that thread.
class LinkStack {
 public:
  // presets: the preset exchanges, if any, that replies are handed to.
  LinkStack(SettingsWriter& settings, Clock& clock, LinkEvents& events,
            PresetReplies* presets = nullptr);
  ~LinkStack();
  LinkStack(const LinkStack&) = delete;
  LinkStack& operator=(const LinkStack&) = delete;

  // Starts looking for the processor's HID device: now, then every second.
  // Call once the windows are ready for the history lines it adds.
  void Start();

  LinkController& controller() { return controller_; }
  HidLink& usb() { return usb_; }
  // The serial port the controller opens: local, or tcp:// on the network.
  PortSwitch& serial() { return port_; }

 private:
  // In the order they are made; the controller ends first and detaches the
  // links from itself.
  Clock& clock_;
  QtLogSink logSink_;
  SerialLink serial_;
  TcpLink tcp_;
  PortSwitch port_;
  HidApiBus hidBus_;
  HidLink usb_;
  LinkController controller_;
};

}  // namespace korvel
