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
      {&LinkTimers::slotPick, "sendTimer", 10,
       [](LinkController& c) { c.sendChain_.OnSlotPick(); }},
      // ...send the picked slot's frame...
      {&LinkTimers::sendDelay, "Timer7", 200,
       [](LinkController& c) { c.sendChain_.OnSendDelay(); }},
      // ...and resume the poll and the picking.
      {&LinkTimers::pollResume, "Timer4", 300,
       [](LinkController& c) { c.sendChain_.OnPollResume(); }},
      // The poll: clear the receive buffer, send a poll request.
      {&LinkTimers::pollTimer, "Timer1", 500, [](LinkController& c) { c.sendChain_.OnPoll(); }},
      // No poll reply in time: the link is lost.
      {&LinkTimers::pollReplyDeadline, "intimer", 2000,
       [](LinkController& c) { c.connection_.OnPollReplyDeadline(); },
       "the link: no reply to the poll"},
      // Connect deadlines: first data, the image, the names.
      {&LinkTimers::firstDataDeadline, "chcon", 800,
       [](LinkController& c) { c.connection_.OnConnectDeadline(LinkLoss::NothingReceived); },
       "the connect: nothing received"},
      {&LinkTimers::imageDeadline, "chcon112", 1500,
       [](LinkController& c) { c.connection_.OnConnectDeadline(LinkLoss::NoImage); },
       "the connect: no settings image"},
      {&LinkTimers::namesDeadline, "chcon188", 2500,
       [](LinkController& c) { c.connection_.OnConnectDeadline(LinkLoss::NoNames); },
       "the connect: no preset names"},
      // The busy overlay's progress bar while connecting.
      {&LinkTimers::connectProgress, "Timer10", 100,
       [](LinkController& c) { c.connection_.OnConnectProgress(); }},
      // The lamp shows linkReady.
      {&LinkTimers::lampTimer, "TimerONOFF", 100,
       [](LinkController& c) { c.connection_.OnLampTimer(); }},
      // The serial port list is refreshed while no link is up.
      {&LinkTimers::portListRefresh, "refurbish", 2000,
       [](LinkController& c) { c.connection_.OnPortListRefresh(); }},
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
