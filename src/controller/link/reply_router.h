#pragma once

#include <string>
#include <string_view>

#include "controller/link/link_connection.h"
#include "controller/link/link_state.h"
#include "controller/link/send_chain.h"
#include "controller/link_events.h"
#include "controller/preset_replies.h"
#include "controller/receive_dispatcher.h"
#include "model/settings_writer.h"
#include "protocol/preset_names.h"

namespace korvel {

// What is done with every reply: received data goes through the
// dispatcher, and each reply it recognises ends a deadline, moves the
// connect exchange on, puts an image into effect or reaches the preset
// exchanges.
class ReplyRouter : private DispatchActions {
 public:
  ReplyRouter(LinkState& link, SendChain& sendChain, LinkConnection& connection,
              SettingsWriter& settings, LinkEvents& events)
      : link_(link),
        sendChain_(sendChain),
        connection_(connection),
        settings_(settings),
        events_(events) {}

  void SetPresetReplies(PresetReplies* presets) { presets_ = presets; }

  // Serial bytes are appended to what is there, a USB frame replaces it;
  // then the dispatcher runs.
  void OnSerialBytes(ByteSpan bytes);
  void OnUsbFrame(std::string frameText);

  // Puts an image into effect: no message is built meanwhile, the editor
  // window closes, the model takes the image, every view is refreshed and
  // nothing queued before is sent afterwards. The link is as ready after
  // as it was before.
  void ApplySettingsImage(std::string_view imageText, const SettingsReplacement& replacement);

  // A store has put the current settings into the slot under the name: the
  // list shows it, selected, as the active preset.
  void NotePresetStored(int presetSlot, std::string name);

  const PresetNames& presetNames() const { return presetNames_; }
  int activePreset() const { return activePreset_; }
  long long dispatchCount() const { return dispatchCount_; }

 private:
  void OnDataArrived() override;
  void OnStatusReply(int activePresetByte) override;
  void OnCopyAcknowledgement() override;
  void OnGenericAcknowledgement() override;
  bool CollectingGroup() const override;
  void OnSlotImage(std::string image) override;
  void OnCurrentSettingsImage(std::string image) override;
  void OnPresetNames(std::string namesReply) override;

  LinkState& link_;
  SendChain& sendChain_;
  LinkConnection& connection_;
  SettingsWriter& settings_;
  LinkEvents& events_;
  PresetReplies* presets_ = nullptr;
  long long dispatchCount_ = 0;
  PresetNames presetNames_;
  int activePreset_ = 1;
};

}  // namespace korvel
