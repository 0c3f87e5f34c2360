/*
 * Turns received data into hex text for the dispatcher, which calls back into the private methods
 * here. During a connect the replies form a sequence: the image is applied and the names are
 * requested, then the names restart the poll and announce the link. Recall and file images resume
 * polling directly. The send chain remembers which request an image answers, since the switch on
 * it is what tells them apart.
 */
#include "controller/link/reply_router.h"

#include <utility>

#include "model/hex.h"
#include "model/settings_image.h"

namespace korvel {

void ReplyRouter::OnSerialBytes(ByteSpan bytes) {
  const std::string text = HexText(bytes);
  link_.log.FrameReceived(text);
  // A reply may arrive in several pieces, so the text gathers here; the next poll clears what is
  // left unrecognised.
  link_.rxHexBuffer += text;
  ReceiveDispatcher(link_.rxHexBuffer, *this);
}

void ReplyRouter::OnUsbFrame(std::string frameText) {
  link_.log.FrameReceived(frameText);
  link_.rxHexBuffer = std::move(frameText);
  ReceiveDispatcher(link_.rxHexBuffer, *this);
}

void ReplyRouter::ApplySettingsImage(std::string_view imageText,
                                     const SettingsReplacement& replacement) {
  // Without a link (a file loaded offline, a late USB reply after a failed
  // connect) the image must not bring one up.
  const bool wasReady = link_.linkReady;
  // BuildAndRaise and SendCopyCommand do nothing while this is false, so a view that reports its
  // refreshed values as edits queues no message.
  link_.linkReady = false;
  // Decoding works on a copy: a text that fails leaves the model as it was, though the views are
  // refreshed either way.
  DspSettings image = settings_.settings();
  if (DecodeAndLimitSettingsImage(imageText, image)) settings_.TakeImage(image);
  events_.SettingsReplaced(replacement);
  events_.RefreshViews(RefreshCause::SettingsImage);
  // Nothing edited before the image may undo it on the processor, neither
  // what is queued nor a slot already picked.
  sendChain_.DropPending();
  link_.linkReady = wasReady;
}

void ReplyRouter::NotePresetStored(int presetSlot, std::string name) {
  if (!IsPresetSlot(presetSlot)) return;
  // Slots count from 1 and the names from 0: slot 20 is entry 19.
  presetNames_[presetSlot - 1] = std::move(name);
  events_.PresetListChanged(PresetListEntries(presetNames_));
  activePreset_ = presetSlot;
  events_.PresetSelected(PresetListIndex(activePreset_), PresetSelection::Stored);
}

void ReplyRouter::OnDataArrived() {
  ++dispatchCount_;
  if (link_.usb != nullptr) link_.usb->ResetReassembly();
  // Any data ends these two waits; the image and names deadlines run on until their own replies.
  link_.timers.firstDataDeadline->stop();
  link_.timers.pollReplyDeadline->stop();
}

void ReplyRouter::OnStatusReply(int activePresetByte) {
  activePreset_ = ActivePresetOfStatus(activePresetByte);
  events_.PresetSelected(PresetListIndex(activePreset_), PresetSelection::Status);
}

void ReplyRouter::OnCopyAcknowledgement() {
  events_.RefreshViews(RefreshCause::CopyAcknowledgement);
}

void ReplyRouter::OnGenericAcknowledgement() {
  if (presets_ != nullptr) presets_->OnGenericAcknowledgement();
}

bool ReplyRouter::CollectingGroup() const {
  return presets_ != nullptr && presets_->CollectingGroup();
}

void ReplyRouter::OnSlotImage(std::string image) { presets_->OnSlotImage(std::move(image)); }

void ReplyRouter::OnCurrentSettingsImage(std::string image) {
  link_.timers.imageDeadline->stop();
  events_.ImageReceived(image);
  // Taking the request resets it to Connect, so it can be read only once for each image.
  switch (sendChain_.TakeSettingsRequest()) {
    case SettingsRequest::SaveToFile:
      if (presets_ != nullptr) presets_->OnCurrentImageForFile(std::move(image));
      sendChain_.ResumePolling();
      return;
    case SettingsRequest::Recall: {
      // The slot number outlives the taken request: a recall of slot 7 gives "Pre7".
      const std::string preset = "Pre" + std::to_string(sendChain_.requestedPresetSlot());
      ApplySettingsImage(image, {Replacement::Recall, preset, {}});
      if (presets_ != nullptr) presets_->OnRecallImage();
      sendChain_.ResumePolling();
      return;
    }
    case SettingsRequest::Connect:
      ApplySettingsImage(image, {Replacement::ConnectImage, {}, image});
      connection_.OnConnectImageApplied();
      // Polling stays stopped here, so that no poll mixes with the names; OnPresetNames resumes
      // it.
      link_.SendFrame(PresetNamesRequest());
      return;
  }
}

void ReplyRouter::OnPresetNames(std::string namesReply) {
  // Its deadline runs while the connect waits for these names.
  const bool connecting = link_.timers.namesDeadline->isRunning();
  link_.timers.namesDeadline->stop();
  presetNames_ = DecodePresetNames(namesReply);
  events_.PresetListChanged(PresetListEntries(presetNames_));
  events_.PresetSelected(0, PresetSelection::Names);
  if (presets_ != nullptr) presets_->OnPresetNamesReplaced();
  // Entry 0 stays selected until the reply to this request brings the active preset to
  // OnStatusReply.
  sendChain_.RaiseStatusRequest();
  sendChain_.ResumePolling();
  if (connecting) events_.Linked();
}

}  // namespace korvel
