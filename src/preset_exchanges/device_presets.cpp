#include "preset_exchanges/device_presets.h"

#include "protocol/message_catalogue.h"

namespace korvel {

namespace {

constexpr Milliseconds kRecallTimeLimit{10000};
constexpr Milliseconds kPauseBeforeRecall{50};
constexpr Milliseconds kPauseAfterStore{500};
constexpr int kRecallTicksToFull = 20;
constexpr int kPercentPerRecallTick = 5;

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

DevicePresets::DevicePresets(LinkController& link, Clock& clock, Prompts& prompts)
    : link_(link), clock_(clock), busy_(link.busy()), prompts_(prompts) {
  Timer2_ = clock_.CreateTimer("Timer2", kRecallTimeLimit, [this] { OnTimer2(); });
  Timer3_ = clock_.CreateTimer("Timer3", Milliseconds(400), [this] { OnTimer3(); });
  Timer11_ = clock_.CreateTimer("Timer11", Milliseconds(10), [this] { OnTimer11(); });
}

// --- recall -------------------------------------------------------------

void DevicePresets::OnRecallButton(int presetListIndex) {
  prompts_.CloseEditorWindow();
  if (presetListIndex >= 0) RecallPreset(presetListIndex + 1);
}

void DevicePresets::RecallPreset(int presetSlot) {
  if (!link_.linkReady() || !busy_.Begin({ExchangeKind::Recall, presetSlot})) return;
  link_.StopPolling();
  clock_.WaitPumping(kPauseBeforeRecall);
  link_.ClearReceiveBuffer();
  link_.SendCurrentSettingsRequest(SettingsRequest::Recall, presetSlot);
  progressTicks_ = 0;
  Timer2_->start();
  Timer3_->start();
  busy_.Progress(0);
}

void DevicePresets::OnTimer3() {
  ++progressTicks_;
  busy_.Progress(progressTicks_ * kPercentPerRecallTick);
  if (progressTicks_ >= kRecallTicksToFull) Timer3_->stop();
}

void DevicePresets::OnRecallImage() {
  // The link puts the image into effect and resumes polling. The bar ends
  // full: the recall is done, however soon.
  busy_.Progress(100);
  EndRecall(ExchangeOutcome::Done);
}

void DevicePresets::OnTimer2() {
  link_.log().TimedOut("Timer2", kRecallTimeLimit, "the preset recall: no settings image");
  link_.ForgetSettingsRequest();
  link_.ResumePolling();
  EndRecall(ExchangeOutcome::TimedOut);
}

void DevicePresets::EndRecall(ExchangeOutcome outcome) {
  Timer2_->stop();
  Timer3_->stop();
  busy_.End(outcome);
}

// --- store --------------------------------------------------------------

void DevicePresets::OnStoreButton(int slotListIndex, std::string_view nameEdit) {
  if (!link_.linkReady() || !IsPresetSlot(slotListIndex + 1)) return;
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
  clock_.WaitPumping(kPauseAfterStore);
  link_.ResumePolling();
  busy_.End(ExchangeOutcome::Done);
}

void DevicePresets::OnGenericAcknowledgement() {
  if (!storePending_) return;
  storePending_ = false;
  Timer11_->start();
}

void DevicePresets::OnTimer11() {
  // Stopped before the windows say so in a message box, whose event loop
  // would let it fire again.
  Timer11_->stop();
  busy_.events().StoreAcknowledged();
}

// --- names --------------------------------------------------------------

void DevicePresets::OnSlotChosen(int slotListIndex) {
  if (!IsPresetSlot(slotListIndex + 1)) return;
  slotListIndex_ = slotListIndex;
  busy_.events().SlotNameChosen(link_.presetNames()[slotListIndex]);
}

void DevicePresets::OnPresetNamesReplaced() { OnSlotChosen(slotListIndex_); }

}  // namespace korvel
