#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clock/clock.h"
#include "controller/busy_state.h"
#include "controller/link/link_connection.h"
#include "controller/link/link_state.h"
#include "controller/link/queue_drain.h"
#include "controller/link/reply_router.h"
#include "controller/link/send_chain.h"
#include "controller/link_events.h"
#include "controller/port_list.h"
#include "controller/preset_replies.h"
#include "controller/send_queue.h"
#include "controller/transport.h"
#include "model/dsp_settings.h"
#include "model/settings_writer.h"
#include "protocol/message_catalogue.h"
#include "protocol/preset_names.h"

namespace korvel {

// The link to the processor: connecting and disconnecting, the paced send
// chain and the poll, and what is done with every reply. It runs on the
// user-interface thread and is driven only by its timers, the received data
// and the calls below. The three parts (LinkConnection, SendChain,
// ReplyRouter) share one LinkState; this front owns them and the timer table.
class LinkController {
 public:
  // Lists the serial ports and starts the lamp and the port-list refresh.
  // settings: the one writer of the settings, which the link reads its
  // frames from and hands each image to.
  LinkController(SettingsWriter& settings, Clock& clock, SerialPort& serial, LinkEvents& events);
  ~LinkController();
  LinkController(const LinkController&) = delete;
  LinkController& operator=(const LinkController&) = delete;

  // The USB HID link, used for every send while it has a device selected;
  // its frames come here and it may ask linkReady. nullptr detaches it.
  void SetUsbLink(UsbLink* usb);
  void SetPresetReplies(PresetReplies* presets) { replies_.SetPresetReplies(presets); }

  // RzButton1: connects while no link is open, else disconnects once what
  // is queued has gone out.
  void OnConnectButton();

  // Nothing is queued or picked: every edit has gone out.
  bool Idle() const { return sendChain_.Idle(); }
  // The edits still queued, in a person's words ("In 1 band 5"), in the
  // order they go out.
  std::vector<std::string> QueuedEdits() const;
  // Runs the step once what is queued has gone out (see QueueDrain).
  void SendQueuedThen(std::function<void()> step) { drain_.Then(std::move(step)); }
  bool sendingQueued() const { return drain_.draining(); }

  // Sends the current-settings request of the purpose (slot 0 for the
  // current settings, 1..20 to recall that preset); the image that answers
  // it is handled as the purpose says. Exchanges pause the poll first.
  void SendCurrentSettingsRequest(SettingsRequest purpose, int presetSlot = 0) {
    sendChain_.SendCurrentSettingsRequest(purpose, presetSlot);
  }
  // The exchange has given up waiting: an image that still comes is taken
  // as the answer to a connect.
  void ForgetSettingsRequest() { sendChain_.ForgetSettingsRequest(); }

  // Raises parameter slot 1..64, whose message is built from the model when
  // it goes out; nothing while the link is not ready.
  void BuildAndRaise(int slot) { sendChain_.BuildAndRaise(slot); }
  void SendCopyCommand(CopyKind kind, int source, int destination) {
    sendChain_.SendCopyCommand(kind, source, destination);
  }
  // Raises the status request, whose reply selects the active preset;
  // nothing while the link is not ready.
  void RaiseStatusRequest() {
    if (linkReady()) sendChain_.RaiseStatusRequest();
  }

  // Over USB while a HID device is selected, else over the open serial port.
  void SendFrame(ByteSpan frame) { state_.SendFrame(frame); }
  // The write form of an image (current settings for slot 0, else stored
  // slot 1..20): header, a pause on a timer, the remainder, then
  // `written`. False, sending nothing, when the text is not an image.
  bool WriteSettingsImage(std::string_view imageText, int presetSlot,
                          std::function<void()> written = {}) {
    return sendChain_.WriteSettingsImage(imageText, presetSlot, std::move(written));
  }

  // Puts an image into effect: no message is built meanwhile, the editor
  // window closes, the model takes the image, every view is refreshed and
  // nothing queued before is sent afterwards. The link is as ready after
  // as it was before. The events hear what replaced the settings.
  void ApplySettingsImage(std::string_view imageText, const SettingsReplacement& replacement) {
    replies_.ApplySettingsImage(imageText, replacement);
  }

  // Pauses and resumes the send chain and the poll around exchanges of
  // their own. A slot picked but not yet sent is raised again and waits.
  void StopPolling() { sendChain_.StopPolling(); }
  void ResumePolling() { sendChain_.ResumePolling(); }
  // An image was written: what waits of the parameter groups need not go.
  void LowerParameterSlots() { sendChain_.LowerParameterSlots(); }

  // Received data: serial bytes are appended, a USB frame replaces what is
  // there; then the dispatcher runs.
  void OnSerialBytes(ByteSpan bytes) { replies_.OnSerialBytes(bytes); }
  void OnUsbFrame(std::string frameText) { replies_.OnUsbFrame(std::move(frameText)); }
  void ClearReceiveBuffer() { state_.rxHexBuffer.clear(); }

  Clock& clock() { return state_.clock; }
  // The log of the link, which the USB link and the preset files write into too.
  LinkLog& log() { return state_.log; }
  // The one exchange that runs, which the preset exchanges share.
  BusyState& busy() { return busy_; }
  const BusyState& busy() const { return busy_; }
  bool linkReady() const { return state_.linkReady; }
  int portNumber() const { return connection_.portNumber(); }
  const PortList& ports() const { return connection_.ports(); }
  const std::string& rxHexBuffer() const { return state_.rxHexBuffer; }
  const SendQueue& sendQueue() const { return sendChain_.sendQueue(); }
  int slotInFlight() const { return sendChain_.slotInFlight(); }
  // How often received data has been dispatched: a count that grows shows
  // that the processor is answering.
  long long dispatchCount() const { return replies_.dispatchCount(); }
  // A store has put the current settings into the slot under the name: the
  // list shows it, selected, as the active preset.
  void NotePresetStored(int presetSlot, std::string name) {
    replies_.NotePresetStored(presetSlot, std::move(name));
  }

  const PresetNames& presetNames() const { return replies_.presetNames(); }
  int activePreset() const { return replies_.activePreset(); }
  ConnectButton connectButton() const { return connection_.connectButton(); }
  SettingsRequest lastSettingsRequest() const { return sendChain_.lastSettingsRequest(); }

 private:
  LinkState state_;
  BusyState busy_;
  SendChain sendChain_;
  LinkConnection connection_;
  ReplyRouter replies_;
  QueueDrain drain_;
};

}  // namespace korvel
