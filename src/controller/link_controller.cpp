#include "controller/link_controller.h"

#include <utility>

namespace korvel {

LinkController::LinkController(SettingsWriter& settings, Clock& clock, SerialPort& serial,
                               LinkEvents& events)
    : state_(clock, serial),
      busy_(events),
      sendChain_(state_, settings.settings()),
      connection_(state_, sendChain_, busy_),
      replies_(state_, sendChain_, connection_, settings, events),
      drain_(state_, sendChain_, busy_) {
  using Handler = void (*)(LinkController&);
  const struct {
    std::unique_ptr<Timer> LinkTimers::*timer;
    std::string_view name;
    int milliseconds;
    Handler onTimeout;
    std::string_view ends = {};  // what the time-out ends, for the log
  } kTimerTable[] = {
      // The send chain: pick the lowest raised slot and pause the poll...
      {&LinkTimers::sendTimer, "sendTimer", 10,
       [](LinkController& c) { c.sendChain_.OnSendTimer(); }},
      // ...send the picked slot's frame...
      {&LinkTimers::Timer7, "Timer7", 200, [](LinkController& c) { c.sendChain_.OnTimer7(); }},
      // ...and resume the poll and the picking.
      {&LinkTimers::Timer4, "Timer4", 300, [](LinkController& c) { c.sendChain_.OnTimer4(); }},
      // The poll: clear the receive buffer, send a poll request.
      {&LinkTimers::Timer1, "Timer1", 500, [](LinkController& c) { c.sendChain_.OnTimer1(); }},
      // No poll reply in time: the link is lost.
      {&LinkTimers::intimer, "intimer", 2000, [](LinkController& c) { c.connection_.OnIntimer(); },
       "the link: no reply to the poll"},
      // Connect deadlines: first data, the image, the names.
      {&LinkTimers::chcon, "chcon", 800,
       [](LinkController& c) { c.connection_.OnConnectDeadline(LinkLoss::NothingReceived); },
       "the connect: nothing received"},
      {&LinkTimers::chcon112, "chcon112", 1500,
       [](LinkController& c) { c.connection_.OnConnectDeadline(LinkLoss::NoImage); },
       "the connect: no settings image"},
      {&LinkTimers::chcon188, "chcon188", 2500,
       [](LinkController& c) { c.connection_.OnConnectDeadline(LinkLoss::NoNames); },
       "the connect: no preset names"},
      // The busy overlay's progress bar while connecting.
      {&LinkTimers::Timer10, "Timer10", 100, [](LinkController& c) { c.connection_.OnTimer10(); }},
      // The lamp shows linkReady.
      {&LinkTimers::TimerONOFF, "TimerONOFF", 100,
       [](LinkController& c) { c.connection_.OnTimerOnOff(); }},
      // The serial port list is refreshed while no link is up.
      {&LinkTimers::refurbish, "refurbish", 2000,
       [](LinkController& c) { c.connection_.OnRefurbish(); }},
  };
  for (const auto& entry : kTimerTable) {
    state_.timers.*entry.timer =
        clock.CreateTimer(entry.name, Milliseconds(entry.milliseconds), [this, entry] {
          if (!entry.ends.empty()) {
            state_.log.TimedOut(entry.name, Milliseconds(entry.milliseconds), entry.ends);
          }
          entry.onTimeout(*this);
        });
  }

  serial.SetReceiver([this](ByteSpan bytes) { replies_.OnSerialBytes(bytes); });
  connection_.Start();
}

LinkController::~LinkController() {
  SetUsbLink(nullptr);
  state_.serial.SetReceiver({});
}

void LinkController::OnConnectButton() {
  if (drain_.draining()) return;
  if (connection_.connectButton() != ConnectButton::Disconnects) {
    connection_.OnConnectButton();
    return;
  }
  drain_.Then([this] {
    // A link lost meanwhile is already down.
    if (connection_.connectButton() == ConnectButton::Disconnects) connection_.OnConnectButton();
  });
}

std::vector<std::string> LinkController::QueuedEdits() const {
  std::vector<std::string> edits;
  for (const int slot : sendChain_.sendQueue().RaisedSlots()) {
    if (std::string name = SlotEditName(slot); !name.empty()) edits.push_back(std::move(name));
  }
  return edits;
}

void LinkController::SetUsbLink(UsbLink* usb) {
  if (state_.usb != nullptr) {
    state_.usb->SetReceiver({});
    state_.usb->SetLinkReadyQuery({});
  }
  state_.usb = usb;
  if (usb == nullptr) return;
  usb->SetReceiver([this](std::string frameText) { replies_.OnUsbFrame(std::move(frameText)); });
  usb->SetLinkReadyQuery([this] { return state_.linkReady; });
}

}  // namespace korvel
