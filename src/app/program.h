#pragma once

#include <memory>
#include <optional>

#include "app/closing.h"
#include "app/program_core.h"
#include "audio/sound_card.h"
#include "clock/qt_clock.h"
#include "controller/change_sender.h"
#include "editing/editing_session.h"
#include "measure_exchanges/measurer.h"
#include "model/dsp_settings.h"
#include "server/serve_options.h"
#ifdef KORVEL_SERVE_API
#include "server/qt_api_resources.h"
#include "server/served_api.h"
#include "server/session_device.h"
#endif
#include "snapshots/connect_history.h"
#include "snapshots/settings_keeper.h"
#include "snapshots/snapshot_book.h"
#include "ui/program_windows.h"
#include "ui/qt_ui.h"
#include "ui/window_presenter.h"
#include "ui/windows_view.h"

namespace korvel {

class Dialogs;
class RememberedPlaces;

// korvel-controller as a whole, made and wired in this one place: the one
// clock, the model, the editing session, what the session and the link ask
// of the windows, the core (the link, the preset files and the preset
// exchanges) and the two windows. Made on the user-interface thread once a
// QApplication exists.
class Program {
 public:
  // places: what the windows take from the last run and keep for the next;
  // without it they start as on first use and keep nothing.
  explicit Program(Dialogs& dialogs, RememberedPlaces* places = nullptr);
  // Keeps the places for the next run, once the program was started.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window and, once it is first painted, makes the core and
  // the editor window, attaches both to the windows and starts looking for
  // the processor's HID device. Before that no input is handled, so no edit
  // reaches for the link. False, making nothing more, when the main window
  // was closed before its first paint.
  bool Start();

  // --serve: the API over the session the windows show, once started;
  // false in a build without the server.
  bool ServeApi(ServeSetup setup);

  const DspSettings& settings() const { return settings_; }
  SettingsEditor& editor() { return editor_; }
  ProgramWindows& windows() { return windows_; }
  LinkStack& link() { return core_->link(); }

 private:
#ifdef KORVEL_SERVE_API
  void StartApi();
#endif

  QtClock clock_;
  DspSettings settings_;
  SettingsEditor editor_;
  ProgramWindows windows_;  // the main window made in the constructor
  WindowsView view_;
  EditingSession session_;
  QtUi ui_;
  WindowPresenter presenter_{ui_};  // what the link and the exchanges tell ui_
  Dialogs& dialogs_;
  RememberedPlaces* places_;
  std::optional<ProgramCore> core_;  // made once the main window is on screen
  // The edit history's files and what sends an undo or a restore, made
  // with the core.
  std::optional<SnapshotBook> snapshots_;
  std::optional<ConnectHistory> connectHistory_;
  std::optional<SettingsKeeper> keeper_;
  std::optional<ChangeSender> sender_;
  std::optional<Closing> closing_;
  // The sound card ("no sound card" in a build without one) and the
  // measuring over the link, made with the core; the measurer goes first.
  std::unique_ptr<SoundCard> card_;
  std::optional<Measurer> measurer_;
  // The API, when served: its processor is the link's events and prompts
  // before the windows', so it is made before the core.
#ifdef KORVEL_SERVE_API
  std::optional<ServeSetup> serve_;
  std::optional<SessionDevice> apiDevice_;
  std::optional<QtApiResources> apiResources_;
  std::unique_ptr<ServedApi> api_;
#endif
};

}  // namespace korvel
