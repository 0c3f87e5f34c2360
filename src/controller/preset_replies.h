#pragma once

#include <string>

namespace korvel {

// The preset store, recall and file exchanges, as far as received replies
// concern them. Each handler keeps its own pending flag; the link asks
// before it hands a reply on.
class PresetReplies {
 public:
  virtual ~PresetReplies() = default;

  // A generic acknowledgement; it ends a pending store.
  virtual void OnGenericAcknowledgement() = 0;

  // Stored-slot images are being collected for a group file.
  virtual bool CollectingGroup() const = 0;
  virtual void OnSlotImage(std::string image) = 0;

  // The next current-settings image goes to a file instead of the model.
  virtual bool SaveDumpPending() const = 0;
  virtual void OnCurrentImageForFile(std::string image) = 0;

  // A recall waits for its image; called after the image has been applied.
  virtual bool RecallPending() const = 0;
  virtual void OnRecallImage() = 0;

  // A names reply has replaced the preset names.
  virtual void OnPresetNamesReplaced() = 0;
};

}  // namespace korvel
