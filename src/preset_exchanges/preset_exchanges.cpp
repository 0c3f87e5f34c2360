/*
 * Routes button presses and link replies to the three exchange objects, which share one link and
 * its busy state.
 */
#include "preset_exchanges/preset_exchanges.h"

namespace korvel {

PresetExchanges::PresetExchanges(const DspSettings& settings, LinkController& link, Clock& clock,
                                 Prompts& prompts, FileStore& files)
    : link_(link),
      device_(link, clock, prompts),
      single_(settings, link, clock, prompts, files),
      group_(link, clock, prompts, files) {
  // Registered last, once the members that the replies are forwarded to exist; the destructor
  // withdraws it before they are destroyed.
  link_.SetPresetReplies(this);
}

PresetExchanges::~PresetExchanges() { link_.SetPresetReplies(nullptr); }

void PresetExchanges::OnRecallButton(int presetListIndex) {
  // Tested up front because the device's handler closes the editor window before it reaches Begin.
  if (!link_.busy().Refused(ExchangeKind::Recall)) device_.OnRecallButton(presetListIndex);
}

void PresetExchanges::OnStoreButton(int slotListIndex, std::string_view nameEdit) {
  if (!link_.busy().Refused(ExchangeKind::Store)) device_.OnStoreButton(slotListIndex, nameEdit);
}

// Needs no test here: the single-file handlers call Begin as their first step.
void PresetExchanges::OnSingleStoreButton() { single_.OnStoreButton(); }

void PresetExchanges::OnSingleLoadButton() { single_.OnLoadButton(); }

void PresetExchanges::OnGroupSaveButton() {
  if (!link_.busy().Refused(ExchangeKind::GroupSave)) group_.OnSaveButton();
}

void PresetExchanges::OnGroupLoadButton() {
  if (!link_.busy().Refused(ExchangeKind::GroupLoad)) group_.OnLoadButton();
}

}  // namespace korvel
