/*
 * Moves one preset between a file and the settings, on one of two paths chosen by linkReady().
 * Without a processor a save encodes the model and a load applies the image to it, both at once.
 * With one, polling stops first: a save then sends a request and ends in OnCurrentImageForFile or
 * OnDumpTimeout, while a load writes the image out, applies it to the model and leaves the end of
 * the exchange to Timer15_.
 */
#include "preset_exchanges/single_preset_file.h"

#include "model/settings_image.h"
#include "preset_exchanges/preset_file_access.h"
#include "preset_exchanges/preset_messages.h"
#include "preset_exchanges/progress_box.h"
#include "protocol/message_catalogue.h"

namespace korvel {

namespace {

constexpr Milliseconds kPause{50};
// The processor sends its image within a second; a recall waits as long.
constexpr Milliseconds kDumpTimeLimit{10000};
// 25 ticks of 4 % make 100 %, and at 350 ms a tick the box stays for about 8.75 s. The bar follows
// time alone, not replies of the processor.
constexpr int kUploadTicksToFull = 25;
constexpr int kPercentPerUploadTick = 4;

}  // namespace

SinglePresetFile::SinglePresetFile(const DspSettings& settings, LinkController& link, Clock& clock,
                                   Ui& ui, FileStore& files)
    : settings_(settings), link_(link), clock_(clock), ui_(ui), files_(files) {
  Timer15_ = clock_.CreateTimer("Timer15", Milliseconds(350), [this] { OnTimer15(); });
  dumpTimeout_ = clock_.CreateTimer("dumpTimeout", kDumpTimeLimit, [this] { OnDumpTimeout(); });
}

// --- save ---------------------------------------------------------------

void SinglePresetFile::OnStoreButton() {
  if (!link_.linkReady()) {
    const std::string image = EncodeSettingsImage(settings_);
    if (const auto path = ui_.AskSaveFileName(kSingleSaveDialog)) {
      WritePresetFile(files_, ui_, *path, {image});
    }
    return;
  }
  ui_.HideEditorWindow();
  link_.StopPolling();
  clock_.WaitPumping(kPause);
  // Bytes of earlier replies are dropped before the request goes out, so that they do not mix with
  // the image.
  link_.ClearReceiveBuffer();
  link_.SendCurrentSettingsRequest(SettingsRequest::SaveToFile);
  dumpTimeout_->start();
  clock_.WaitPumping(kPause);
}

// The timeout is stopped before the dialog opens, since choosing a name may take longer than its
// ten seconds.
void SinglePresetFile::OnCurrentImageForFile(const std::string& image) {
  // The link resumes polling once the file is written.
  dumpTimeout_->stop();
  if (const auto path = ui_.AskSaveFileName(kSingleSaveDialog)) {
    WritePresetFile(files_, ui_, *path, {image});
  }
  link_.ClearReceiveBuffer();
}

void SinglePresetFile::OnDumpTimeout() {
  link_.log().TimedOut("dumpTimeout", kDumpTimeLimit, "the preset save: no settings image");
  // saveDumpPending() reads the link's last request, so busy() holds for as long as the save
  // request stands there.
  link_.ForgetSettingsRequest();
  dumpTimeout_->stop();
  link_.ResumePolling();
  ui_.ShowMessage(kOvertimeMessage);
}

// --- load ---------------------------------------------------------------

void SinglePresetFile::OnLoadButton() {
  if (!link_.linkReady()) {
    const PresetFileText file =
        ChoosePresetFile(ui_, files_, kSingleOpenDialog, PresetFileKind::Single);
    if (!file.text) {
      if (!file.message.empty()) ui_.ShowMessage(file.message);
      return;
    }
    link_.ApplySettingsImage(*file.text, {Replacement::FileLoad, file.name, {}});
    link_.ClearReceiveBuffer();
    return;
  }
  ui_.HideEditorWindow();
  // The whole send chain waits: a slot sent between the two pieces of the
  // write would break the image apart.
  link_.StopPolling();
  const PresetFileText file =
      ChoosePresetFile(ui_, files_, kSingleOpenDialog, PresetFileKind::Single);
  if (!file.text) {
    // Polling is already stopped here, so this early exit has to resume it. A cancelled dialog
    // carries no message and ends silently.
    link_.ResumePolling();
    if (!file.message.empty()) ui_.ShowMessage(file.message);
    return;
  }
  LoadIntoProcessor(*file.text, file.name);
}

// Expects text already classified as Single. Timer15_ starts before the write, so busy() is true
// from then until the last tick; slot 0 addresses the current settings.
void SinglePresetFile::LoadIntoProcessor(const std::string& imageText,
                                         const std::string& fileName) {
  ShowProgressBox(ui_);
  uploadTicks_ = 0;
  Timer15_->start();
  link_.WriteSettingsImage(imageText, 0);
  link_.ApplySettingsImage(imageText, {Replacement::FileLoad, fileName, {}});
  link_.ClearReceiveBuffer();
}

void SinglePresetFile::OnTimer15() {
  ++uploadTicks_;
  ui_.SetProgressBoxPercent(uploadTicks_ * kPercentPerUploadTick);
  if (uploadTicks_ < kUploadTicksToFull) return;
  link_.ResumePolling();
  Timer15_->stop();
  HideProgressBox(ui_);
}

}  // namespace korvel
