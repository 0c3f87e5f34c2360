#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/refresh_cause.h"

namespace korvel {

// What the connect button RzButton1 does when clicked: connect while no link
// is open, disconnect while one is.
enum class ConnectButton { Connects, Disconnects };

// What replaced the whole settings, for what is kept of those before.
enum class Replacement { ConnectImage, Recall, FileLoad, GroupFileLoad };
struct SettingsReplacement {
  Replacement kind;
  std::string_view name;   // "Pre3" for a recall, the file's name for a load
  std::string_view image;  // the image as received, at a connect
};

// The exchanges with the processor, of which one runs at a time.
enum class ExchangeKind {
  Connect,      // from the button to the settings image
  Recall,       // a preset slot's settings into the model
  Store,        // the current settings into a preset slot, under a name
  FileSave,     // the current settings into a preset file
  FileLoad,     // a preset file into the current settings
  GroupSave,    // the 20 preset slots into a group file
  GroupLoad,    // a group file into the 20 preset slots
  FilterReset,  // a channel's bands to their defaults, one message each
  Restore,      // whole settings written as one image (an undo, a snapshot)
  SendQueued,   // the edits still queued, sent before the link closes
  Measure,      // an output swept through the sound card, the others muted for it
  Align,        // each shown output swept alone in turn, for the delays that align them
};

struct ExchangeStart {
  ExchangeKind kind;
  int presetSlot = 0;          // recall and store: 1..20
  std::string_view name = {};  // store: the preset's name; a file load: the file's;
                               // a measure: the output's ("Out 1")
};

enum class ExchangeOutcome {
  Done,
  Cancelled,     // the file dialog was cancelled
  Refused,       // another exchange runs; told without a start
  TimedOut,      // the processor did not answer in time
  NotConnected,  // the connect did not bring the link up (the link's event says why)
  FileDamaged,   // not a preset file of the kind
  FileNotRead,   // the reason says why
  FileNotSaved,  // the reason says why; a file already there is unchanged
  Failed,        // a measure or an align: the reason says why
};

struct ExchangeEnd {
  ExchangeKind kind;
  ExchangeOutcome outcome;
  std::string_view reason = {};  // the system's words, for a file not read or not saved
};

// Why a link went down, or never came fully up.
enum class LinkLoss {
  NothingReceived,  // the connect: no data at all within its first deadline
  NoImage,          // the connect: no settings image
  NoNames,          // the connect: no preset names
  PollUnanswered,   // the poll's reply deadline ran out
  PortClosed,       // the port closed itself: it vanished, or reading or writing failed
};

// Why the preset list selects an entry.
enum class PresetSelection { Names, Status, Stored };

// What the link and the exchanges report, as it happens. The windows turn
// each into what they show; korvelctl into its own words.
class LinkEvents {
 public:
  virtual ~LinkEvents() = default;

  // The link.
  virtual void ConnectButtonChanged(ConnectButton button) = 0;
  // The lamp AALabel43's tick: whether a link is up.
  virtual void LampTick(bool linkReady) = 0;
  // No link was opened: the port's name (empty when none is listed) and why.
  virtual void PortNotOpened(std::string_view port, std::string_view reason) = 0;
  // The connect has read the settings and the preset names.
  virtual void Linked() = 0;
  virtual void LinkLost(LinkLoss why) = 0;
  // The link was closed, by the button or by a loss.
  virtual void LinkClosed() = 0;
  // A current-settings image arrived, whatever it answers.
  virtual void ImageReceived(std::string_view) {}

  // The settings.
  // The whole settings were replaced: the model holds the new ones, the
  // views do not show them yet (a 20-group load, which leaves the current
  // settings alone, tells before it starts).
  virtual void SettingsReplaced(const SettingsReplacement&) {}
  // Every view shows the model again.
  virtual void RefreshViews(RefreshCause cause) = 0;

  // The presets.
  // The device preset list RzComboBox85's entries; none is selected.
  virtual void PresetListChanged(const std::vector<std::string>& entries) = 0;
  // The entry selected (-1 selects none), and why.
  virtual void PresetSelected(int index, PresetSelection why) = 0;
  // The name of the slot chosen in the store row, for its name edit edt1.
  virtual void SlotNameChosen(std::string_view name) = 0;
  // The processor acknowledged a store.
  virtual void StoreAcknowledged() = 0;

  // The exchanges. Progress (0..100) is shown in a wait box from the first
  // report until the end.
  virtual void ExchangeStarted(const ExchangeStart& exchange) = 0;
  virtual void ExchangeProgress(ExchangeKind kind, int percent) = 0;
  virtual void ExchangeEnded(const ExchangeEnd& end) = 0;

  // The USB link.
  // A new last line of the USB diagnostics.
  virtual void UsbDiagnostic(std::string_view line) = 0;
  // The hidden label lbl_usbhid, which notes the USB device's arrival and removal.
  virtual void UsbHidCaption(std::string_view caption) = 0;
};

}  // namespace korvel
