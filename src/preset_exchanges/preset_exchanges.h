#pragma once

#include <string>
#include <string_view>

#include "clock/clock.h"
#include "controller/link_controller.h"
#include "controller/preset_replies.h"
#include "controller/prompts.h"
#include "model/dsp_settings.h"
#include "model/file_store.h"
#include "preset_exchanges/device_presets.h"
#include "preset_exchanges/group_preset_file.h"
#include "preset_exchanges/single_preset_file.h"

namespace korvel {

// The buttons of the Device and PC groups. One exchange runs at a time (the
// link's BusyState): a button pressed while another one runs starts nothing
// and is told as refused.
class PresetExchanges : private PresetReplies {
 public:
  PresetExchanges(const DspSettings& settings, LinkController& link, Clock& clock, Prompts& prompts,
                  FileStore& files);
  ~PresetExchanges() override;

  // Device group.
  void OnRecallButton(int presetListIndex);
  void OnStoreButton(int slotListIndex, std::string_view nameEdit);
  void OnSlotChosen(int slotListIndex) { device_.OnSlotChosen(slotListIndex); }
  // PC group.
  void OnSingleStoreButton();
  void OnSingleLoadButton();
  void OnGroupSaveButton();
  void OnGroupLoadButton();

  bool busy() const { return link_.busy().busy(); }

 private:
  // PresetReplies.
  void OnGenericAcknowledgement() override { device_.OnGenericAcknowledgement(); }
  bool CollectingGroup() const override { return group_.collectGroupPending(); }
  void OnSlotImage(std::string image) override { group_.OnSlotImage(std::move(image)); }
  void OnCurrentImageForFile(std::string image) override { single_.OnCurrentImageForFile(image); }
  void OnRecallImage() override { device_.OnRecallImage(); }
  void OnPresetNamesReplaced() override {
    device_.OnPresetNamesReplaced();
    group_.OnPresetNamesReplaced();
  }

  LinkController& link_;
  DevicePresets device_;
  SinglePresetFile single_;
  GroupPresetFile group_;
};

}  // namespace korvel
