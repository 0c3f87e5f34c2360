#include "preset_exchanges/preset_exchanges.h"

namespace korvel {

PresetExchanges::PresetExchanges(DspSettings& settings, LinkController& link, Clock& clock, Ui& ui,
                                 FileStore& files)
    : link_(link),
      device_(link, clock, ui),
      single_(settings, link, clock, ui, files),
      group_(link, clock, ui, files) {
  link_.SetPresetReplies(this);
}

PresetExchanges::~PresetExchanges() { link_.SetPresetReplies(nullptr); }

bool PresetExchanges::busy() const {
  return device_.recallPending() || single_.busy() || group_.busy();
}

void PresetExchanges::OnRecallButton(int presetListIndex) {
  if (!busy()) device_.OnRecallButton(presetListIndex);
}

void PresetExchanges::OnStoreButton(int slotListIndex, std::string_view nameEdit) {
  if (!busy()) device_.OnStoreButton(slotListIndex, nameEdit);
}

void PresetExchanges::OnSingleStoreButton() {
  if (!busy()) single_.OnStoreButton();
}

void PresetExchanges::OnSingleLoadButton() {
  if (!busy()) single_.OnLoadButton();
}

void PresetExchanges::OnGroupSaveButton() {
  if (!busy()) group_.OnSaveButton();
}

void PresetExchanges::OnGroupLoadButton() {
  if (!busy()) group_.OnLoadButton();
}

}  // namespace korvel
