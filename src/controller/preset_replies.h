#pragma once

#include <string>

namespace korvel {

// The preset store, recall and file exchanges, as far as received replies
// concern them. Which exchange a current-settings image answers is the
// controller's own state (SettingsRequest); the handlers only take what
// arrives.
class PresetReplies {
 public:
  virtual ~PresetReplies() = default;

  // A generic acknowledgement; it ends a pending store.
  virtual void OnGenericAcknowledgement() = 0;

  // Stored-slot images are being collected for a group file.
  virtual bool CollectingGroup() const = 0;
  virtual void OnSlotImage(std::string image) = 0;

  // The image that answers SettingsRequest::SaveToFile, which the model
  // does not take.
  virtual void OnCurrentImageForFile(std::string image) = 0;

  // The image that answers SettingsRequest::Recall, once it has been applied.
  virtual void OnRecallImage() = 0;

  // A names reply has replaced the preset names.
  virtual void OnPresetNamesReplaced() = 0;
};

}  // namespace korvel
