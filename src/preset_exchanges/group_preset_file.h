#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/one_shot.h"
#include "controller/link_controller.h"
#include "controller/prompts.h"
#include "model/file_store.h"

namespace korvel {

inline constexpr FileDialog kGroupSaveDialog{"DataName", "All Group Data"};
inline constexpr FileDialog kGroupOpenDialog{"", "All Group Data"};

// "save 20-group" and "load 20-group" of the PC group: the processor's 20
// preset slots in one file, read from it and written back to it.
class GroupPresetFile {
 public:
  GroupPresetFile(LinkController& link, Clock& clock, Prompts& prompts, FileStore& files);

  void OnSaveButton();  // CollectGroupToFile
  void OnLoadButton();  // LoadGroupFile

  bool collectGroupPending() const { return collectGroupPending_; }

  // A stored slot's image, while collecting.
  void OnSlotImage(std::string image);
  // A names reply has been read.
  void OnPresetNamesReplaced();

 private:
  void EndCollection();
  void OnCollectionTimeLimit();
  void OnSlotRequest();
  void OnSlotWrite();
  void AskForNames();
  void EndLoad();

  LinkController& link_;
  BusyState& busy_;
  Prompts& prompts_;
  FileStore& files_;
  bool collectGroupPending_ = false;
  int collectedCount_ = 0;
  int requestSlot_ = 0;
  std::vector<std::string> collection_;
  std::string groupText_;
  int uploadSlot_ = 0;
  bool namesArrived_ = false;
  // "Timer12", "Timer13", "Timer14": the collection's time limit, a slot
  // asked for each tick, a slot written each tick.
  std::unique_ptr<Timer> collectionTimeLimit_, slotRequest_, slotWrite_;
  OneShot pauseBeforeCollection_, pauseBeforeNames_, pauseAfterNamesRequest_, namesWait_;
};

}  // namespace korvel
