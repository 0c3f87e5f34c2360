#pragma once

#include <memory>
#include <string>

#include "clock/clock.h"
#include "clock/one_shot.h"
#include "controller/link_controller.h"
#include "controller/prompts.h"
#include "model/dsp_settings.h"
#include "model/file_store.h"
#include "model/progress_ticks.h"

namespace korvel {

inline constexpr FileDialog kSingleSaveDialog{"CurData Name", "Current Data"};
inline constexpr FileDialog kSingleOpenDialog{"", "Cur_data"};

// "Store" and "Load" of the PC group: one preset in a file. With a processor
// the file takes the processor's current settings and gives them back to
// it; without one, the model's.
class SinglePresetFile {
 public:
  SinglePresetFile(const DspSettings& settings, LinkController& link, Clock& clock,
                   Prompts& prompts, FileStore& files);

  void OnStoreButton();  // SaveCurrentToFile
  void OnLoadButton();   // LoadFileIntoCurrent

  bool saveDumpPending() const {
    return link_.lastSettingsRequest() == SettingsRequest::SaveToFile;
  }

  // The processor's current-settings image, asked for by a save.
  void OnCurrentImageForFile(const std::string& image);

 private:
  void LoadIntoProcessor(const std::string& imageText, const std::string& fileName);
  void OnLoadTick();
  void OnDumpTimeout();

  const DspSettings& settings_;
  LinkController& link_;
  BusyState& busy_;
  Prompts& prompts_;
  FileStore& files_;
  ProgressTicks progress_{25, 4};
  // "Timer15": the bar of a load into the processor, 8.75 s in all.
  std::unique_ptr<Timer> loadProgress_, dumpTimeout_;
  OneShot pauseBeforeRequest_;
};

}  // namespace korvel
