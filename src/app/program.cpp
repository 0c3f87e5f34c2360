/*
 * Builds the desktop program in two stages. The constructor makes the editing session and the main
 * window; Start waits for that window's first paint, then makes the core, the edit history, the
 * editor window and the measuring, and only then starts the link. Later edits go from the editor
 * through its send callback to the change sender. When the API is served, its device takes the
 * presenter's place towards the core, so ServeApi has to be called before Start.
 */
#include "app/program.h"

#include <cstdio>

#include "app/close_ends_program.h"
#include "app/first_paint_report.h"
#include "app/remembered_places.h"
#include "files/data_folder.h"
#include "ui/kit/dialogs.h"
#ifdef KORVEL_SOUND_CARD
#include "audio/part_sound_card.h"
#else
#include "app/no_sound_card.h"
#endif

namespace korvel {

namespace {

std::unique_ptr<SoundCard> MakeSoundCard() {
#ifdef KORVEL_SOUND_CARD
  // Its part is loaded when the card is first asked for devices.
  return std::make_unique<PartSoundCard>();
#else
  return std::make_unique<NoSoundCard>();
#endif
}

}  // namespace

Program::Program(Dialogs& dialogs, RememberedPlaces* places)
    : editor_(settings_, &clock_),
      windows_(dialogs),
      view_(windows_),
      session_(editor_, view_),
      ui_(windows_, dialogs),
      dialogs_(dialogs),
      places_(places) {
  windows_.MakeMainWindow(session_);
  if (places_ != nullptr) places_->RestoreMainWindow(windows_);
  // Looks at closing_ on each close, not now: until Start has made it, the callback returns false
  // and leaves the close to its caller.
  EndProgramWhenClosed(windows_.main(), [this] {
    if (!closing_) return false;
    closing_->OnClose();
    return true;
  });
}

Program::~Program() {
  // Not started, the editor window was never made.
  if (places_ != nullptr && core_) places_->Keep(windows_);
}

bool Program::Start() {
  if (!ShowUntilFirstPaint(windows_.main())) return false;
#ifdef KORVEL_SERVE_API
  // The presenter is passed twice, once for the link's events and once for the prompts. The core
  // keeps to the references chosen below, so this choice cannot change later.
  if (serve_) apiDevice_.emplace(editor_, clock_, &presenter_, &presenter_);
  LinkEvents& events = apiDevice_ ? static_cast<LinkEvents&>(*apiDevice_) : presenter_;
  Prompts& prompts = apiDevice_ ? static_cast<Prompts&>(*apiDevice_) : presenter_;
#else
  LinkEvents& events = presenter_;
  Prompts& prompts = presenter_;
#endif
  core_.emplace(editor_, clock_, events, prompts);
  const std::string data = ProgramDataFolder();
  snapshots_.emplace(core_->files(), data + "/snapshots");
  connectHistory_.emplace(core_->files(), data + "/history");
  keeper_.emplace(editor_, *snapshots_, *connectHistory_, clock_,
                  [this](const std::string& message) {
                    std::fprintf(stderr, "korvel-controller: %s\n", message.c_str());
                    dialogs_.ShowMessage(message);
                  });
  sender_.emplace(settings_, core_->link().controller());
  // Dereferences sender_ without a check, which holds because it was made just above; the same
  // goes for keeper_ in the callback below.
  editor_.send = [this](const std::vector<int>& changed, ChangeOrigin origin) {
    sender_->Send(changed, origin);
  };
  ui_.onSettingsReplaced = [this](const SettingsReplacement& replacement) {
    keeper_->OnSettingsReplaced(replacement);
  };
  snapshots_->Load();
  windows_.MakeEditor(clock_);
  windows_.AttachLink(core_->link().controller());
  closing_.emplace(core_->link().controller(), dialogs_, EndProgram);
  windows_.AttachPresets(core_->presets());
  windows_.AttachHistory(*snapshots_, *keeper_);
  windows_.AttachFiles(core_->files());
  card_ = MakeSoundCard();
  measurer_.emplace(core_->link().controller(), editor_, *card_, clock_);
  windows_.editor().AttachMeasuring(*measurer_, *card_, data + "/measurements");
  if (places_ != nullptr) places_->RestoreEditorWindow(windows_);
  core_->link().Start();
#ifdef KORVEL_SERVE_API
  if (serve_) StartApi();
#endif
  return true;
}

#ifdef KORVEL_SERVE_API
bool Program::ServeApi(ServeSetup setup) {
  serve_ = std::move(setup);
  return true;
}

void Program::StartApi() {
  // The device had to exist before the core, so the controller and the preset exchanges can be
  // handed to it only now.
  apiDevice_->Attach(core_->link().controller(), core_->presets());
  apiResources_.emplace();
  auto served = ServeThroughPart(*serve_, {{"main", "auto", &*apiDevice_}}, *apiResources_);
  // A failure is shown and leaves api_ empty; Start still returns true and the program runs on
  // without the API.
  if (!served) {
    std::fprintf(stderr, "korvel-controller: --serve: %s\n", served.failure().reason.c_str());
    dialogs_.ShowMessage(served.failure().reason);
    return;
  }
  api_ = std::move(*served);
  std::fprintf(stderr, "korvel-controller: serving on %s\n", api_->Where().c_str());
}
#endif

#ifndef KORVEL_SERVE_API
bool Program::ServeApi(ServeSetup) { return false; }
#endif

}  // namespace korvel
