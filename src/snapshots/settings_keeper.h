#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "controller/link_events.h"
#include "editing/settings_editor.h"
#include "snapshots/connect_history.h"
#include "snapshots/snapshot_book.h"

namespace korvel {

// What is kept when the whole settings are replaced: the edit history
// starts anew, the settings before become an automatic snapshot ("Before
// recall Pre3"), and a connect's image goes into the connect history (and
// is the "Connected" snapshot). The history file is written, and any
// failure said, a moment later, once the reply being handled is done: the
// connect never waits for a disk or for a message box.
class SettingsKeeper {
 public:
  // report: a failure in words, for a message box and standard error.
  using Report = std::function<void(const std::string& message)>;

  SettingsKeeper(SettingsEditor& editor, SnapshotBook& snapshots, ConnectHistory& history,
                 Clock& clock, Report report);

  void OnSettingsReplaced(const SettingsReplacement& replacement);

  // The user's "Snapshot" of the settings as they stand.
  void TakeSnapshot();

 private:
  void Later();
  void KeepConnectImage();
  // The snapshot's file could not be written: said every time for the
  // user's, once a run for automatic ones. A full book is said once a run.
  void SnapshotKept(const Result<>& kept, bool automatic);

  SettingsEditor& editor_;
  SnapshotBook& snapshots_;
  ConnectHistory& history_;
  Report report_;
  std::unique_ptr<Timer> later_;
  std::string pendingImage_;
  std::vector<std::string> pendingReports_;
  bool historyFailureSaid_ = false;
  bool snapshotFailureSaid_ = false;
  bool fullBookSaid_ = false;
};

}  // namespace korvel
