/*
 * Saves one preset to a file and loads one back, with or without a processor. A linked save stops
 * polling, requests the current image and writes the file when the reply comes, or gives up at the
 * time limit. A linked load sends the image and applies it to the model once written, while a
 * timer drives the bar and ends the exchange. Without a link both work on the model at once. Every
 * path taken after Begin leads to one End.
 */
#include "preset_exchanges/single_preset_file.h"

#include "model/settings_image.h"
#include "preset_exchanges/preset_file_access.h"
#include "protocol/message_catalogue.h"

namespace korvel {

namespace {

constexpr Milliseconds kPause{50};
// The processor sends its image within a second; a recall waits as long.
constexpr Milliseconds kDumpTimeLimit{10000};

}  // namespace

SinglePresetFile::SinglePresetFile(const DspSettings& settings, LinkController& link, Clock& clock,
                                   Prompts& prompts, FileStore& files)
    : settings_(settings),
      link_(link),
      busy_(link.busy()),
      prompts_(prompts),
      files_(files),
      loadProgress_(clock.CreateTimer("Timer15", Milliseconds(350), [this] { OnLoadTick(); })),
      dumpTimeout_(clock.CreateTimer("dumpTimeout", kDumpTimeLimit, [this] { OnDumpTimeout(); })),
      pauseBeforeRequest_(clock, "pauseBeforeDumpRequest", kPause) {}

// --- save ---------------------------------------------------------------

void SinglePresetFile::OnStoreButton() {
  if (!busy_.Begin({ExchangeKind::FileSave})) return;
  if (!link_.linkReady()) {
    // Encoded from the model, since no processor can be asked.
    const std::string image = EncodeSettingsImage(settings_);
    const SavedPresetFile saved = SavePresetFile(prompts_, files_, kSingleSaveDialog, {image});
    busy_.End(saved.outcome, saved.reason);
    return;
  }
  prompts_.CloseEditorWindow();
  link_.StopPolling();
  pauseBeforeRequest_.Start([this] {
    link_.ClearReceiveBuffer();
    link_.SendCurrentSettingsRequest(SettingsRequest::SaveToFile);
    // Started after the request, so the 50 ms pause does not count towards the limit.
    dumpTimeout_->start();
  });
}

void SinglePresetFile::OnCurrentImageForFile(const std::string& image) {
  // The link resumes polling once the file is written.
  dumpTimeout_->stop();
  // The time limit is already stopped here, so the time spent in the dialog cannot end the save as
  // timed out.
  const SavedPresetFile saved = SavePresetFile(prompts_, files_, kSingleSaveDialog, {image});
  link_.ClearReceiveBuffer();
  busy_.End(saved.outcome, saved.reason);
}

void SinglePresetFile::OnDumpTimeout() {
  link_.log().TimedOut("dumpTimeout", kDumpTimeLimit, "the preset save: no settings image");
  link_.ForgetSettingsRequest();
  dumpTimeout_->stop();
  link_.ResumePolling();
  busy_.End(ExchangeOutcome::TimedOut);
}

// --- load ---------------------------------------------------------------

void SinglePresetFile::OnLoadButton() {
  if (!busy_.Begin({ExchangeKind::FileLoad})) return;
  // Read once and kept: the link's state could change while the dialog is open, and polling must
  // be resumed exactly when it was stopped here.
  const bool linked = link_.linkReady();
  if (linked) {
    prompts_.CloseEditorWindow();
    // The whole send chain waits: a slot sent between the two pieces of the
    // write would break the image apart.
    link_.StopPolling();
  }
  const PresetFileText file =
      ChoosePresetFile(prompts_, files_, kSingleOpenDialog, PresetFileKind::Single);
  if (!file.text) {
    if (linked) link_.ResumePolling();
    busy_.End(file.outcome, file.reason);
    return;
  }
  if (!linked) {
    link_.ApplySettingsImage(*file.text, {Replacement::FileLoad, file.name, {}});
    link_.ClearReceiveBuffer();
    busy_.End(ExchangeOutcome::Done);
    return;
  }
  LoadIntoProcessor(*file.text, file.name);
}

void SinglePresetFile::LoadIntoProcessor(const std::string& imageText,
                                         const std::string& fileName) {
  busy_.Progress(0);
  progress_.Restart();
  loadProgress_->start();
  // The callback holds its own copies of both strings, because the caller's file object is gone by
  // the time a delayed write completes. The model changes in the callback, not when the write
  // begins.
  link_.WriteSettingsImage(imageText, 0, [this, imageText, fileName] {
    link_.ApplySettingsImage(imageText, {Replacement::FileLoad, fileName, {}});
    link_.ClearReceiveBuffer();
  });
}

void SinglePresetFile::OnLoadTick() {
  busy_.Progress(progress_.Tick());
  // The last tick ends the exchange, not the write's callback: 25 steps of 350 ms make 8.75 s.
  // Until then polling stays stopped and other exchanges are refused.
  if (!progress_.last()) return;
  link_.ResumePolling();
  loadProgress_->stop();
  busy_.End(ExchangeOutcome::Done);
}

}  // namespace korvel
