#pragma once

#include <memory>
#include <string_view>

#include "clock/clock.h"
#include "clock/one_shot.h"
#include "controller/link_controller.h"
#include "controller/prompts.h"
#include "model/progress_ticks.h"

namespace korvel {

// The Device group: recalling a preset slot of the processor (its image
// replaces the model) and storing the processor's current settings in a slot
// under a new name.
class DevicePresets {
 public:
  DevicePresets(LinkController& link, Clock& clock, Prompts& prompts);

  // "Load" of the Active row: the preset list's entry, -1 when it has none.
  void OnRecallButton(int presetListIndex);
  // "Store", or Enter in the name edit: the slot list's entry and the edit's text.
  void OnStoreButton(int slotListIndex, std::string_view nameEdit);
  // An entry of the slot list was chosen: its name goes into the name edit.
  void OnSlotChosen(int slotListIndex);

  bool recallPending() const { return link_.lastSettingsRequest() == SettingsRequest::Recall; }
  bool storePending() const { return storePending_; }

  // Replies.
  void OnGenericAcknowledgement();
  void OnRecallImage();
  void OnPresetNamesReplaced();

 private:
  void RecallPreset(int presetSlot);
  void StorePreset(int presetSlot, std::string_view name);
  void EndRecall(ExchangeOutcome outcome);
  void OnRecallTimeLimit();
  void OnRecallTick();
  void OnStoredNotice();

  LinkController& link_;
  BusyState& busy_;
  Prompts& prompts_;
  bool storePending_ = false;
  ProgressTicks progress_{20, 5};
  int slotListIndex_ = 0;
  // "Timer2", "Timer3", "Timer11": the recall's time limit and its bar, and
  // the short wait before a store is said to be done.
  std::unique_ptr<Timer> recallTimeLimit_, recallProgress_, storedNotice_;
  OneShot pauseBeforeRecall_, pauseAfterStore_;
};

}  // namespace korvel
