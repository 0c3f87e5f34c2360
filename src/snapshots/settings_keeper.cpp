/*
 * Takes automatic snapshots as soon as the settings are replaced, and puts off the connect
 * history's write and every message. Those wait in the pending members until the zero-delay timer
 * runs Later, which empties them. The flags for what has been said are never reset, so they hold
 * for the life of the object.
 */
#include "snapshots/settings_keeper.h"

#include <string>
#include <utility>

namespace korvel {

namespace {

std::string BeforeLabel(const SettingsReplacement& replacement) {
  switch (replacement.kind) {
    case Replacement::ConnectImage:
      return "Before connect";
    case Replacement::Recall:
      return "Before recall " + std::string(replacement.name);
    case Replacement::FileLoad:
    case Replacement::GroupFileLoad:
      break;
  }
  return "Before load " + std::string(replacement.name);
}

}  // namespace

SettingsKeeper::SettingsKeeper(SettingsEditor& editor, SnapshotBook& snapshots,
                               ConnectHistory& history, Clock& clock, Report report)
    : editor_(editor),
      snapshots_(snapshots),
      history_(history),
      report_(std::move(report)),
      later_(clock.CreateTimer("keepLater", Milliseconds(0), [this] { Later(); })) {}

void SettingsKeeper::Later() {
  later_->stop();
  // Comes before the check for reports, because a failure to keep the image adds one; all that
  // wait then go out as a single message.
  if (!pendingImage_.empty()) KeepConnectImage();
  if (pendingReports_.empty()) return;
  std::string message;
  for (const std::string& report : pendingReports_)
    message += (message.empty() ? "" : "\n") + report;
  // Cleared before the callback, so that a report queued while it runs is not wiped with those
  // already said.
  pendingReports_.clear();
  report_(message);
}

void SettingsKeeper::OnSettingsReplaced(const SettingsReplacement& replacement) {
  // A 20-group load tells before it starts and writes no image into the
  // model; an image has started the history anew already.
  if (replacement.kind == Replacement::GroupFileLoad) editor_.StartNewHistory();
  const DspSettings& before = editor_.replacedSettings();
  // The settings a fresh start holds are no one's work.
  if (before != DspSettings{}) {
    SnapshotKept(snapshots_.TakeAutomatic(before, BeforeLabel(replacement)), true);
  }
  if (replacement.kind != Replacement::ConnectImage) return;
  // A connect can take two snapshots: first the settings it replaced, then those it brought.
  SnapshotKept(snapshots_.TakeAutomatic(editor_.settings(), "Connected"), true);
  // Holds one image: a second connect before Later runs replaces the first.
  pendingImage_ = replacement.image;
  later_->start();
}

void SettingsKeeper::TakeSnapshot() { SnapshotKept(snapshots_.Take(editor_.settings()), false); }

void SettingsKeeper::KeepConnectImage() {
  const Result<> kept = history_.Keep(pendingImage_);
  // Cleared on failure too, so a failed image is not tried again; empty means nothing waits.
  pendingImage_.clear();
  if (kept || historyFailureSaid_) return;
  historyFailureSaid_ = true;
  pendingReports_.push_back("The processor's settings at this connect could not be kept in " +
                            history_.folder() + ": " + kept.failure().reason + ".");
}

void SettingsKeeper::SnapshotKept(const Result<>& kept, bool automatic) {
  const auto& removed = snapshots_.removedUserSnapshots();
  if (!removed.empty() && !fullBookSaid_) {
    fullBookSaid_ = true;
    later_->start();
    pendingReports_.push_back("The snapshot list keeps your newest " +
                              std::to_string(SnapshotBook::kLimit) + " snapshots: \"" +
                              removed.front() +
                              "\" was removed to make room, and the oldest will go as you take "
                              "new ones.");
  }
  // A failed snapshot of the user's leaves the flag alone, so the first automatic failure after it
  // is still said.
  if (kept || (automatic && snapshotFailureSaid_)) return;
  if (automatic) snapshotFailureSaid_ = true;
  later_->start();
  pendingReports_.push_back("The snapshot is kept for this run only; it could not be written in " +
                            snapshots_.folder() + ": " + kept.failure().reason + ".");
}

}  // namespace korvel
