#pragma once

#include <string>

namespace korvel {

// What the dispatcher does with the replies it recognises.
class DispatchActions {
 public:
  virtual ~DispatchActions() = default;
  // Any data at all arrived.
  virtual void OnDataArrived() = 0;
  // The data byte of a status reply.
  virtual void OnStatusReply(int activePresetByte) = 0;
  virtual void OnCopyAcknowledgement() = 0;
  virtual void OnGenericAcknowledgement() = 0;
  // Stored-slot images are collected for a group file.
  virtual bool CollectingGroup() const = 0;
  virtual void OnSlotImage(std::string image) = 0;
  virtual void OnCurrentSettingsImage(std::string image) = 0;
  // Characters 21..820 of a names reply.
  virtual void OnPresetNames(std::string namesReply) = 0;
};

// Classifies what has arrived in rxHexBuffer (received bytes as HexText),
// front first, by reply key and length; consumes what it recognises and acts
// on it. A frame it does not recognise stays at the front, and what follows
// waits behind it, until the buffer passes 1500 characters or the next poll
// empties it. The buffer is already updated when an action runs, so an
// action may touch it.
void ReceiveDispatcher(std::string& rxHexBuffer, DispatchActions& actions);

}  // namespace korvel
