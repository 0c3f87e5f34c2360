/*
 * Runs the recall and the store of a preset as timed exchanges over the link. Each claims the
 * shared busy state, stops polling, and must later resume or hand back both. A recall pauses,
 * sends its request and ends with the image or the time limit, whichever comes first. A store
 * sends one name frame and ends after a fixed pause, acknowledged or not; the acknowledgement
 * travels separately, through storePending_ and a short timer, to an event.
 */
#include "preset_exchanges/device_presets.h"

#include "protocol/message_catalogue.h"

namespace korvel {

namespace {

constexpr Milliseconds kRecallTimeLimit{10000};
constexpr Milliseconds kPauseBeforeRecall{50};
constexpr Milliseconds kPauseAfterStore{500};

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text of blanks alone gives an empty view; without this test npos would reach substr as a start
  // and throw. For "  Live " first is 2 and the last non-blank is 5, so 4 characters are kept.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

DevicePresets::DevicePresets(LinkController& link, Clock& clock, Prompts& prompts)
    : link_(link),
      busy_(link.busy()),
      prompts_(prompts),
      recallTimeLimit_(
          clock.CreateTimer("Timer2", kRecallTimeLimit, [this] { OnRecallTimeLimit(); })),
      recallProgress_(clock.CreateTimer("Timer3", Milliseconds(400), [this] { OnRecallTick(); })),
      storedNotice_(clock.CreateTimer("Timer11", Milliseconds(10), [this] { OnStoredNotice(); })),
      pauseBeforeRecall_(clock, "pauseBeforeRecall", kPauseBeforeRecall),
      pauseAfterStore_(clock, "pauseAfterStore", kPauseAfterStore) {}

// --- recall -------------------------------------------------------------

void DevicePresets::OnRecallButton(int presetListIndex) {
  prompts_.CloseEditorWindow();
  if (presetListIndex >= 0) RecallPreset(presetListIndex + 1);
}

void DevicePresets::RecallPreset(int presetSlot) {
  // Begin stands last, so an unready link leaves the busy state unclaimed.
  if (!link_.linkReady() || !busy_.Begin({ExchangeKind::Recall, presetSlot})) return;
  link_.StopPolling();
  pauseBeforeRecall_.Start([this, presetSlot] {
    // Emptied after the pause, not before it, so bytes that came in during those 50 ms are dropped
    // too.
    link_.ClearReceiveBuffer();
    link_.SendCurrentSettingsRequest(SettingsRequest::Recall, presetSlot);
    progress_.Restart();
    recallTimeLimit_->start();
    recallProgress_->start();
    busy_.Progress(0);
  });
}

void DevicePresets::OnRecallTick() {
  busy_.Progress(progress_.Tick());
  // The bar's timer stops at its last step, but the time limit runs on: a full bar does not end
  // the recall.
  if (progress_.last()) recallProgress_->stop();
}

void DevicePresets::OnRecallImage() {
  // The link puts the image into effect and resumes polling. The bar ends
  // full: the recall is done, however soon.
  busy_.Progress(100);
  EndRecall(ExchangeOutcome::Done);
}

void DevicePresets::OnRecallTimeLimit() {
  link_.log().TimedOut("Timer2", kRecallTimeLimit, "the preset recall: no settings image");
  link_.ForgetSettingsRequest();
  link_.ResumePolling();
  EndRecall(ExchangeOutcome::TimedOut);
}

void DevicePresets::EndRecall(ExchangeOutcome outcome) {
  recallTimeLimit_->stop();
  recallProgress_->stop();
  busy_.End(outcome);
}

// --- store --------------------------------------------------------------

void DevicePresets::OnStoreButton(int slotListIndex, std::string_view nameEdit) {
  if (!link_.linkReady() || !IsPresetSlot(slotListIndex + 1)) return;
  // Asked before Begin, so a declined question leaves polling and the busy state untouched.
  if (!prompts_.AskToStore()) return;
  StorePreset(slotListIndex + 1, nameEdit);
}

void DevicePresets::StorePreset(int presetSlot, std::string_view name) {
  // The name field ends in at least one zero byte.
  const std::string_view trimmed = TrimBlanks(name).substr(0, kPresetNameBytes - 1);
  if (!busy_.Begin({ExchangeKind::Store, presetSlot, trimmed})) return;
  link_.StopPolling();
  storePending_ = true;
  link_.SendFrame(StorePresetNameFrame(presetSlot, trimmed));
  link_.NotePresetStored(presetSlot, std::string(trimmed));
  pauseAfterStore_.Start([this] {
    link_.ResumePolling();
    busy_.End(ExchangeOutcome::Done);
  });
}

void DevicePresets::OnGenericAcknowledgement() {
  if (!storePending_) return;
  // Cleared at the first acknowledgement, so a second one for the same store starts no further
  // notice.
  storePending_ = false;
  storedNotice_->start();
}

void DevicePresets::OnStoredNotice() {
  // Stopped before the windows say so in a message box, whose event loop
  // would let it fire again.
  storedNotice_->stop();
  busy_.events().StoreAcknowledged();
}

// --- names --------------------------------------------------------------

void DevicePresets::OnSlotChosen(int slotListIndex) {
  if (!IsPresetSlot(slotListIndex + 1)) return;
  slotListIndex_ = slotListIndex;
  busy_.events().SlotNameChosen(link_.presetNames()[slotListIndex]);
}

// Repeats the last choice, index 0 until one is made, so the shown name follows the new list.
void DevicePresets::OnPresetNamesReplaced() { OnSlotChosen(slotListIndex_); }

}  // namespace korvel
