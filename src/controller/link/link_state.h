#pragma once

#include <memory>
#include <string>

#include "clock/clock.h"
#include "controller/link_log.h"
#include "controller/transport.h"

namespace korvel {

// The main window's timers of the link. LinkController's table makes them,
// names each as the processor's tools do and says what it does; the parts
// start and stop them.
struct LinkTimers {
  std::unique_ptr<Timer> slotPick, sendDelay, pollResume, pollTimer, pollReplyDeadline;
  std::unique_ptr<Timer> firstDataDeadline, imageDeadline, namesDeadline, connectProgress;
  std::unique_ptr<Timer> lampTimer, portListRefresh;
};

// What the parts of the link share: the two links and which one is up, the
// received data the dispatcher has not consumed yet, the log and the timers.
struct LinkState {
  LinkState(Clock& clock, SerialPort& serial) : clock(clock), serial(serial), log(clock) {}

  bool UsbSelected() const { return usb != nullptr && usb->DeviceSelected(); }
  // Over USB while a HID device is selected, else over the open serial
  // port; nothing while neither is there. What goes out is logged.
  void SendFrame(ByteSpan frame);
  void SendImageRemainder(ByteSpan bytes);

  Clock& clock;
  SerialPort& serial;
  UsbLink* usb = nullptr;
  bool linkReady = false;
  bool serialOpen = false;
  std::string rxHexBuffer;
  LinkLog log;
  LinkTimers timers;

 private:
  Transport* ActiveLink();
};

}  // namespace korvel
