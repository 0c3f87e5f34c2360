#pragma once

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program_core.h"
#include "cli/device_commands/device_console.h"
#include "cli/kit/progress_line.h"
#include "clock/qt_clock.h"
#include "editing/editing_session.h"
#include "presets/preset_file.h"

namespace korvel {

// Exit statuses of the device commands besides 0 (done) and 2 (usage).
inline constexpr int kExitFailed = 1;       // a damaged file, a file not written, ...
inline constexpr int kExitNoProcessor = 3;  // no port, or the processor did not answer

// How a device command reaches the processor.
struct DeviceOptions {
  std::string port;  // the one serial port to use; else the ports the program lists
  bool usb = false;  // only over USB, and only when the processor's device is there
};

// A device command failed: what() is the message, in the program's words
// where it has them.
struct DeviceFailure : std::runtime_error {
  DeviceFailure(const std::string& message, int exitStatus)
      : std::runtime_error(message), exitStatus(exitStatus) {}
  int exitStatus;
};

// The program without its windows: the composition root's link stack, the
// preset exchanges and the editing session, with a console in their place.
// The commands press the program's buttons and wait, pumping the event
// loop, until the exchange is over; a failure the link or the exchange
// reports ends the command with korvelctl's words for it.
class DeviceSession {
 public:
  explicit DeviceSession(const DeviceOptions& options);
  ~DeviceSession();

  // The open dialog of a preset file as the program offers it, before any
  // processor is reached: DeviceFailure "File damaged." (or why the file
  // cannot be read) unless the file is a preset file of the kind. `name`
  // is how the messages call it.
  void CheckPresetFile(const std::string& path, PresetFileKind kind, const std::string& name);

  // Connects as the connect button does, and returns once the settings and
  // the preset names have been read and the status reply (the active
  // preset) has come or is overdue.
  void Connect();
  bool statusKnown() const { return statusKnown_; }
  // Asks the processor for the active preset again unless the connect has
  // just been told it; statusKnown() says whether the answer came.
  void RefreshStatus();

  // Presses an exchange's button and pumps until `done`: DeviceFailure on a
  // message of the program, or when `done` is not reached within `limit`
  // (failure: what is said then).
  void Run(const std::function<void()>& press, const std::function<bool()>& done,
           Milliseconds limit, const std::string& failure);

  // As Run, for an exchange that ends itself on a lost link and says why in
  // its own words (a measure: which outputs may stay muted): the link's
  // message does not cut it short. DeviceFailure when `done` is not reached
  // within `limit`.
  void RunToItsEnd(const std::function<void()>& press, const std::function<bool()>& done,
                   Milliseconds limit);

  // Raises a parameter message, as an edit does, and notes its slot.
  void Raise(int slot);
  // The slots raised since the last call.
  std::vector<int> TakeRaisedSlots();
  // Whether the messages of these slots have gone out (none waits or is
  // being sent); LinkController::Idle says whether every message has.
  bool Sent(const std::vector<int>& sendSlots) const;
  // Pumps until every message raised has gone out, calling `step` at each
  // turn: DeviceFailure when the link ends first.
  void AwaitSent(const std::function<void()>& step = [] {});

  // The link is up and its port still there.
  bool LinkUp() { return link().linkReady() && !SerialPortLost(); }

  // The end of a command: waits for the processor to answer once more
  // after what was sent (the poll resumes after every exchange), then
  // disconnects as the button does.
  void Finish();

  // How often the processor has acknowledged a store: a store is
  // confirmed once the count grows.
  int storesConfirmed() const { return console_.storesAcknowledged(); }

  DeviceConsole& console() { return console_; }
  const DspSettings& settings() const { return settings_; }
  LinkController& link() { return core_->link().controller(); }
  const LinkController& link() const { return core_->link().controller(); }
  PresetExchanges& presets() { return core_->presets(); }
  EditingSession& editing() { return *editing_; }

 private:
  // Pumps until `done`; false when the limit passes first. Throws
  // DeviceFailure for a failure the link or an exchange reported meanwhile.
  bool PumpUntil(const std::function<bool()>& done, Milliseconds limit);
  void TakeFailure();
  // The serial port in use has closed itself: the line is gone.
  bool SerialPortLost();

  int argc_ = 1;
  char name_[10] = "korvelctl";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication application_;
  DeviceOptions options_;
  ProgressLine progress_;
  DeviceConsole console_;
  QtClock clock_;
  DspSettings settings_;
  SettingsEditor editor_{settings_};
  std::unique_ptr<ProgramCore> core_;
  std::unique_ptr<EditingView> view_;
  std::unique_ptr<EditingSession> editing_;
  bool statusKnown_ = false;
  bool statusFresh_ = false;  // told by the connect, and no exchange since
  std::vector<int> raisedSlots_;
};

}  // namespace korvel
