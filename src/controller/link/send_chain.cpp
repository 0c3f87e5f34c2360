/*
 * Paces what goes out by timers that hand over to one another. OnSlotPick takes a raised slot and
 * suspends the poll, OnSendDelay sends its frame, and OnPollResume starts poll and picking again;
 * slotInFlight_ holds the slot between the first two steps, 0 meaning none. Image writes and
 * settings requests bypass the queue and pause nothing themselves, so the chain has to be stopped
 * before them.
 */
#include "controller/link/send_chain.h"

#include <algorithm>
#include <utility>

#include "protocol/image_write.h"

namespace korvel {

namespace {

constexpr Milliseconds kPauseAfterCurrentHeader{100};
constexpr Milliseconds kPauseAfterSlotHeader{50};

}  // namespace

SendChain::SendChain(LinkState& link, const DspSettings& settings)
    : link_(link),
      sendQueue_(settings),
      currentHeaderPause_(link.clock, "currentHeaderPause", kPauseAfterCurrentHeader),
      slotHeaderPause_(link.clock, "slotHeaderPause", kPauseAfterSlotHeader) {}

void SendChain::BuildAndRaise(int slot) {
  // Another slot has no parameter group to build its message from.
  const bool parameter = slot >= kFirstParameterSlot && slot <= kLastParameterSlot;
  if (link_.linkReady && parameter) sendQueue_.Raise(slot);
}

void SendChain::SendCopyCommand(CopyKind kind, int source, int destination) {
  if (link_.linkReady) {
    sendQueue_.RaiseCopy(kind, source, destination);
  }
}

bool SendChain::WriteSettingsImage(std::string_view imageText, int presetSlot,
                                   std::function<void()> written) {
  auto remainder = SettingsWritePayload(imageText, presetSlot);
  // Checked before the header goes out, so a bad text leaves no header on the line without its
  // remainder.
  if (!remainder) return false;
  link_.SendFrame(SettingsWriteHeader(presetSlot));
  OneShot& pause = presetSlot == 0 ? currentHeaderPause_ : slotHeaderPause_;
  // The bytes move into the step because the caller's text may be gone when the pause ends.
  pause.Start([this, bytes = std::move(*remainder), written = std::move(written)] {
    link_.SendImageRemainder(bytes);
    if (written) written();
  });
  return true;
}

void SendChain::SendCurrentSettingsRequest(SettingsRequest purpose, int presetSlot) {
  lastSettingsRequest_ = purpose;
  requestedPresetSlot_ = presetSlot;
  link_.SendFrame(presetSlot == 0 ? CurrentSettingsRequest() : RecallPresetRequest(presetSlot));
}

SettingsRequest SendChain::TakeSettingsRequest() {
  return std::exchange(lastSettingsRequest_, SettingsRequest::Connect);
}

void SendChain::StopPolling() {
  // A slot picked but not yet sent waits with the raised ones; sent now, it
  // would restart the poll 300 ms later, in the middle of the exchange.
  if (slotInFlight_ != 0) sendQueue_.Requeue(slotInFlight_);
  // Comes after the requeue, because it zeroes slotInFlight_.
  Stop();
}

void SendChain::ResumePolling() {
  link_.timers.pollTimer->start();
  link_.timers.slotPick->start();
}

void SendChain::SuspendPoll() {
  link_.timers.pollTimer->stop();
  link_.timers.slotPick->stop();
  // A poll already sent may go unanswered during the pause; its deadline, left running, would
  // close the link.
  link_.timers.pollReplyDeadline->stop();
}

bool SendChain::EditsPending() const {
  if (slotInFlight_ != 0 && slotInFlight_ != kStatusSlot) return true;
  const auto raised = sendQueue_.RaisedSlots();
  return std::any_of(raised.begin(), raised.end(), [](int slot) { return slot != kStatusSlot; });
}

bool SendChain::Running() const {
  const LinkTimers& t = link_.timers;
  // The chain's cycle passes from one of these timers to the next, so none running means it is
  // paused or stopped.
  return t.slotPick->isRunning() || t.sendDelay->isRunning() || t.pollResume->isRunning();
}

void SendChain::Stop() {
  SuspendPoll();
  link_.timers.sendDelay->stop();
  link_.timers.pollResume->stop();
  slotInFlight_ = 0;
}

void SendChain::DropPending() {
  sendQueue_.Clear();
  slotInFlight_ = 0;
}

// With slots 5 and 9 raised, 5 is picked at 0 ms and sent at 200, and picking restarts at 500. A
// slot 3 raised meanwhile then goes before 9.
void SendChain::OnSlotPick() {
  if (!link_.linkReady) return;
  const auto slot = sendQueue_.TakeLowest();
  if (!slot) return;
  slotInFlight_ = *slot;
  SuspendPoll();
  link_.timers.sendDelay->start();
}

void SendChain::OnSendDelay() {
  if (!link_.linkReady) return;
  link_.timers.sendDelay->stop();
  // The frame is built now, so edits made since the pick are in it. After DropPending the slot is
  // 0: nothing is sent, but the poll still resumes.
  if (slotInFlight_ != 0) link_.SendFrame(sendQueue_.FrameOf(slotInFlight_));
  slotInFlight_ = 0;
  link_.timers.pollResume->start();
}

void SendChain::OnPollResume() {
  link_.timers.pollResume->stop();
  ResumePolling();
}

void SendChain::OnPoll() {
  if (!link_.linkReady) return;
  // A reply not recognised by now never will be.
  link_.rxHexBuffer.clear();
  link_.SendFrame(PollRequest());
  // OnDataArrived in the reply router stops this; if it runs out, LinkConnection ends the link.
  link_.timers.pollReplyDeadline->start();
}

}  // namespace korvel
