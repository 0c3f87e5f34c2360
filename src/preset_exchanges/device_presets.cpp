#include "preset_exchanges/device_presets.h"

#include "preset_exchanges/preset_messages.h"
#include "preset_exchanges/progress_box.h"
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

DevicePresets::DevicePresets(LinkController& link, Clock& clock, Ui& ui)
    : link_(link), clock_(clock), ui_(ui) {
  Timer2_ = clock_.CreateTimer("Timer2", kRecallTimeLimit, [this] { OnTimer2(); });
  Timer3_ = clock_.CreateTimer("Timer3", Milliseconds(400), [this] { OnTimer3(); });
  Timer11_ = clock_.CreateTimer("Timer11", Milliseconds(10), [this] { OnTimer11(); });
}

// --- recall -------------------------------------------------------------

void DevicePresets::OnRecallButton(int presetListIndex) {
  ui_.HideEditorWindow();
  if (presetListIndex >= 0) RecallPreset(presetListIndex + 1);
}

void DevicePresets::RecallPreset(int presetSlot) {
  if (!link_.linkReady()) return;
  link_.StopPolling();
  clock_.WaitPumping(kPauseBeforeRecall);
  link_.ClearReceiveBuffer();
  link_.SendCurrentSettingsRequest(SettingsRequest::Recall, presetSlot);
  progressTicks_ = 0;
  Timer2_->start();
  Timer3_->start();
  ShowProgressBox(ui_);
}

void DevicePresets::OnTimer3() {
  ++progressTicks_;
  ui_.SetProgressBoxPercent(progressTicks_ * kPercentPerRecallTick);
  if (progressTicks_ >= kRecallTicksToFull) Timer3_->stop();
}

void DevicePresets::OnRecallImage() {
  // The link puts the image into effect and resumes polling. The bar ends
  // full: the recall is done, however soon.
  ui_.SetProgressBoxPercent(100);
  EndRecall();
}

void DevicePresets::OnTimer2() {
  link_.log().TimedOut("Timer2", kRecallTimeLimit, "the preset recall: no settings image");
  link_.ForgetSettingsRequest();
  EndRecall();
  link_.ResumePolling();
  ui_.ShowMessage(kOvertimeMessage);
}

void DevicePresets::EndRecall() {
  Timer2_->stop();
  Timer3_->stop();
  HideProgressBox(ui_);
}

// --- store --------------------------------------------------------------

void DevicePresets::OnStoreButton(int slotListIndex, std::string_view nameEdit) {
  if (!link_.linkReady() || !IsPresetSlot(slotListIndex + 1)) return;
  if (!ui_.AskYesNo(kStoreQuestionTitle, kStoreQuestion)) return;
  StorePreset(slotListIndex + 1, nameEdit);
}

void DevicePresets::StorePreset(int presetSlot, std::string_view name) {
  // The name field ends in at least one zero byte.
  const std::string_view trimmed = TrimBlanks(name).substr(0, kPresetNameBytes - 1);
  link_.StopPolling();
  storePending_ = true;
  link_.SendFrame(StorePresetNameFrame(presetSlot, trimmed));
  link_.NotePresetStored(presetSlot, std::string(trimmed));
  clock_.WaitPumping(kPauseAfterStore);
  link_.ResumePolling();
}

void DevicePresets::OnGenericAcknowledgement() {
  if (!storePending_) return;
  storePending_ = false;
  Timer11_->start();
}

void DevicePresets::OnTimer11() {
  // Stopped before the message box, whose event loop would let it fire again.
  Timer11_->stop();
  ui_.ShowMessage(kStoredMessage);
}

// --- names --------------------------------------------------------------

void DevicePresets::OnSlotChosen(int slotListIndex) {
  if (!IsPresetSlot(slotListIndex + 1)) return;
  slotListIndex_ = slotListIndex;
  ui_.SetPresetNameEdit(link_.presetNames()[slotListIndex]);
}

void DevicePresets::OnPresetNamesReplaced() { OnSlotChosen(slotListIndex_); }

}  // namespace korvel
