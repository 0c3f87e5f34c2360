#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "controller/link_controller.h"
#include "controller/prompts.h"
#include "preset_exchanges/file_store.h"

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
  void OnPresetNamesReplaced() { namesArrived_ = true; }

 private:
  void EndCollection();
  void OnTimer12();
  void OnTimer13();
  void OnTimer14();

  LinkController& link_;
  Clock& clock_;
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
  std::unique_ptr<Timer> Timer12_, Timer13_, Timer14_;
};

}  // namespace korvel
