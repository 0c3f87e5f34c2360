#include "preset_exchanges/preset_exchanges.h"

#include "preset_exchanges/preset_messages.h"

namespace korvel {

PresetExchanges::PresetExchanges(const DspSettings& settings, LinkController& link, Clock& clock, Ui& ui,
                                 FileStore& files)
    : link_(link),
      ui_(ui),
      device_(link, clock, ui),
      single_(settings, link, clock, ui, files),
      group_(link, clock, ui, files) {
  link_.SetPresetReplies(this);
}

PresetExchanges::~PresetExchanges() { link_.SetPresetReplies(nullptr); }

bool PresetExchanges::busy() const {
  return starting_ || device_.recallPending() || single_.busy() || group_.busy();
}

void PresetExchanges::Start(const std::function<void()>& exchange) {
  if (busy()) {
    ui_.ShowMessage(kExchangeBusyMessage);
    return;
  }
  starting_ = true;
  exchange();
  starting_ = false;
}

void PresetExchanges::OnRecallButton(int presetListIndex) {
  Start([&] { device_.OnRecallButton(presetListIndex); });
}

void PresetExchanges::OnStoreButton(int slotListIndex, std::string_view nameEdit) {
  Start([&] { device_.OnStoreButton(slotListIndex, nameEdit); });
}

void PresetExchanges::OnSingleStoreButton() {
  Start([&] { single_.OnStoreButton(); });
}

void PresetExchanges::OnSingleLoadButton() {
  Start([&] { single_.OnLoadButton(); });
}

void PresetExchanges::OnGroupSaveButton() {
  Start([&] { group_.OnSaveButton(); });
}

void PresetExchanges::OnGroupLoadButton() {
  Start([&] { group_.OnLoadButton(); });
}

}  // namespace korvel
