#pragma once

#include <memory>
#include <string_view>

#include "clock/clock.h"
#include "controller/link_controller.h"
#include "controller/prompts.h"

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
  void OnTimer2();
  void OnTimer3();
  void OnTimer11();

  LinkController& link_;
  Clock& clock_;
  BusyState& busy_;
  Prompts& prompts_;
  bool storePending_ = false;
  int progressTicks_ = 0;
  int slotListIndex_ = 0;
  std::unique_ptr<Timer> Timer2_, Timer3_, Timer11_;
};

}  // namespace korvel
