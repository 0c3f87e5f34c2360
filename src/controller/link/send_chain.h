#pragma once

#include <functional>
#include <string_view>

#include "clock/one_shot.h"
#include "controller/link/link_state.h"
#include "controller/send_queue.h"
#include "model/dsp_settings.h"
#include "protocol/message_catalogue.h"

namespace korvel {

// What the last current-settings request (function 28) was sent for, and so
// what the image that arrives next answers. After a Recall or SaveToFile
// image it is Connect again, as it starts: an image nobody asked for is
// taken as the answer to a connect.
enum class SettingsRequest {
  Connect,     // the connect exchange: the image is applied, the names are asked next
  Recall,      // a preset recall: the image is applied, then handed to the presets
  SaveToFile,  // the current settings for a file: handed to the presets, the model untouched
};

// Everything that goes out to the processor: the paced send chain of the
// raised slots, the poll between its messages, image writes and settings
// requests. The chain picks the lowest raised slot (slotPick, "sendTimer"),
// sends it 200 ms later (sendDelay, "Timer7") and resumes the poll 300 ms
// after that (pollResume, "Timer4"); the poll (pollTimer, "Timer1") asks
// every 500 ms and starts the wait for its reply (pollReplyDeadline,
// "intimer"), which any received data ends.
class SendChain {
 public:
  SendChain(LinkState& link, const DspSettings& settings);

  // Raises parameter slot 1..64, whose message is built from the model when
  // it goes out; nothing while the link is not ready, nor for another slot.
  void BuildAndRaise(int slot);
  void SendCopyCommand(CopyKind kind, int source, int destination);
  void RaiseStatusRequest() { sendQueue_.Raise(kStatusSlot); }

  // The write form of an image: header, a pause on a timer, the remainder.
  // False, sending nothing, when the text is not an image.
  // `written` runs once the remainder has been handed to the link.
  bool WriteSettingsImage(std::string_view imageText, int presetSlot,
                          std::function<void()> written = {});
  // Slot 0 asks for the current settings, 1..20 recalls that preset.
  void SendCurrentSettingsRequest(SettingsRequest purpose, int presetSlot);
  // What the image that has arrived answers; the request is then forgotten.
  SettingsRequest TakeSettingsRequest();
  void ForgetSettingsRequest() { lastSettingsRequest_ = SettingsRequest::Connect; }
  SettingsRequest lastSettingsRequest() const { return lastSettingsRequest_; }
  // The slot the last request named (0 for the current settings).
  int requestedPresetSlot() const { return requestedPresetSlot_; }

  // Pauses the chain and the poll around an exchange; a slot picked but not
  // yet sent is raised again and waits.
  void StopPolling();
  void ResumePolling();
  // Stops the whole chain; a slot picked but not yet sent is dropped.
  void Stop();
  // The parameter slots waiting are lowered; the copy and the status request wait on.
  void LowerParameterSlots() { sendQueue_.LowerParameterSlots(); }
  // Nothing raised or picked before is sent any more.
  void DropPending();

  void OnSlotPick();
  void OnSendDelay();
  void OnPollResume();
  void OnPoll();

  const SendQueue& sendQueue() const { return sendQueue_; }
  int slotInFlight() const { return slotInFlight_; }
  // Nothing raised, nothing picked.
  bool Idle() const { return slotInFlight_ == 0 && sendQueue_.RaisedSlots().empty(); }
  // An edit (any slot but the status request) raised or picked.
  bool EditsPending() const;
  // Picking, sending or pausing after a send: not paused by an exchange.
  bool Running() const;

 private:
  // Stops the poll, its reply timeout and the picking of slots.
  void SuspendPoll();

  LinkState& link_;
  SendQueue sendQueue_;
  int slotInFlight_ = 0;
  SettingsRequest lastSettingsRequest_ = SettingsRequest::Connect;
  int requestedPresetSlot_ = 0;
  // The pause between an image's header and its remainder: longer before
  // the current settings' than before a slot's.
  OneShot currentHeaderPause_, slotHeaderPause_;
};

}  // namespace korvel
