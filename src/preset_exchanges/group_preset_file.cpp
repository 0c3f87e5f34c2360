#include "preset_exchanges/group_preset_file.h"

#include "preset_exchanges/preset_file_access.h"
#include "presets/preset_file.h"
#include "protocol/message_catalogue.h"

namespace korvel {

namespace {

constexpr Milliseconds kPause{50};
constexpr Milliseconds kPauseBeforeNames{1000};
constexpr Milliseconds kNamesWait{1000};
constexpr int kPercentPerSlot = 5;
constexpr Milliseconds kCollectionTimeLimit{16000};

}  // namespace

GroupPresetFile::GroupPresetFile(LinkController& link, Clock& clock, Prompts& prompts,
                                 FileStore& files)
    : link_(link),
      busy_(link.busy()),
      prompts_(prompts),
      files_(files),
      collectionTimeLimit_(
          clock.CreateTimer("Timer12", kCollectionTimeLimit, [this] { OnCollectionTimeLimit(); })),
      slotRequest_(clock.CreateTimer("Timer13", Milliseconds(700), [this] { OnSlotRequest(); })),
      slotWrite_(clock.CreateTimer("Timer14", Milliseconds(1000), [this] { OnSlotWrite(); })),
      pauseBeforeCollection_(clock, "pauseBeforeCollection", kPause),
      pauseBeforeNames_(clock, "pauseBeforeNames", kPauseBeforeNames),
      pauseAfterNamesRequest_(clock, "pauseAfterNamesRequest", kPause),
      namesWait_(clock, "namesWait", kNamesWait - kPause) {}

// --- save 20-group --------------------------------------------------------

void GroupPresetFile::OnSaveButton() {
  if (!link_.linkReady() || !busy_.Begin({ExchangeKind::GroupSave})) return;
  link_.StopPolling();
  pauseBeforeCollection_.Start([this] {
    link_.ClearReceiveBuffer();
    requestSlot_ = 0;
    collectGroupPending_ = true;
    collectedCount_ = 0;
    prompts_.CloseEditorWindow();
    busy_.Progress(0);
    collection_.clear();
    collectionTimeLimit_->start();
    slotRequest_->start();
  });
}

void GroupPresetFile::OnSlotRequest() {
  // Paced by the timer alone, not by the replies.
  ++requestSlot_;
  link_.SendFrame(StoredImageRequest(requestSlot_));
  busy_.Progress(requestSlot_ * kPercentPerSlot);
  if (requestSlot_ >= kGroupRecords) slotRequest_->stop();
}

void GroupPresetFile::OnSlotImage(std::string image) {
  if (!collectGroupPending_) return;
  collection_.push_back(std::move(image));
  if (++collectedCount_ < kGroupRecords) return;
  EndCollection();
  const SavedPresetFile saved = SavePresetFile(prompts_, files_, kGroupSaveDialog, collection_);
  collection_.clear();
  link_.ResumePolling();
  busy_.End(saved.outcome, saved.reason);
}

void GroupPresetFile::OnCollectionTimeLimit() {
  link_.log().TimedOut("Timer12", kCollectionTimeLimit, "the 20-group save: not all 20 presets");
  EndCollection();
  collection_.clear();
  link_.ResumePolling();
  busy_.End(ExchangeOutcome::TimedOut);
}

void GroupPresetFile::EndCollection() {
  collectionTimeLimit_->stop();
  slotRequest_->stop();
  collectGroupPending_ = false;
  collectedCount_ = 0;
}

// --- load 20-group --------------------------------------------------------

void GroupPresetFile::OnLoadButton() {
  if (!link_.linkReady() || !busy_.Begin({ExchangeKind::GroupLoad})) return;
  // The whole send chain waits: a slot sent between the two pieces of a
  // write would break the image apart.
  link_.StopPolling();
  groupText_.clear();
  PresetFileText file = ChoosePresetFile(prompts_, files_, kGroupOpenDialog, PresetFileKind::Group);
  if (!file.text) {
    link_.ResumePolling();
    busy_.End(file.outcome, file.reason);
    return;
  }
  groupText_ = std::move(*file.text);
  busy_.events().SettingsReplaced({Replacement::GroupFileLoad, file.name, {}});
  busy_.Progress(0);
  uploadSlot_ = 0;
  slotWrite_->start();
}

void GroupPresetFile::OnSlotWrite() {
  slotWrite_->stop();
  link_.StopPolling();
  const std::string record(GroupRecord(groupText_, uploadSlot_));
  const int slot = ++uploadSlot_;
  // The next slot's second starts once this one's remainder is out.
  link_.WriteSettingsImage(record, slot, [this, slot] {
    busy_.Progress(slot * kPercentPerSlot);
    if (slot < kGroupRecords) {
      slotWrite_->start();
      return;
    }
    AskForNames();
  });
}

void GroupPresetFile::AskForNames() {
  // Images carry no names: the processor is asked for them again.
  pauseBeforeNames_.Start([this] {
    link_.ClearReceiveBuffer();
    namesArrived_ = false;
    link_.SendFrame(PresetNamesRequest());
    pauseAfterNamesRequest_.Start([this] {
      link_.ResumePolling();
      // The names take about 0.45 s at 9600 baud. The box stays until they
      // have been read: a recall or a save pressed sooner would empty the
      // buffer under them and lose its own reply behind them.
      if (namesArrived_) {
        EndLoad();
        return;
      }
      namesWait_.Start([this] { EndLoad(); });
    });
  });
}

void GroupPresetFile::OnPresetNamesReplaced() {
  namesArrived_ = true;
  if (!namesWait_.pending()) return;
  namesWait_.Cancel();
  EndLoad();
}

void GroupPresetFile::EndLoad() {
  uploadSlot_ = 0;
  groupText_.clear();
  busy_.End(ExchangeOutcome::Done);
}

}  // namespace korvel
