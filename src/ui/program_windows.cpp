/*
 * Owns the two windows and joins them to the session, the link, the presets and the snapshots,
 * mostly by filling in callbacks that the controls call on user input. MakeMainWindow has to come
 * first, because nearly everything else reaches through main_; MakeEditor has to come before
 * AttachHistory and AttachFiles, which use editor_ unchecked. The callbacks hold this object and
 * the attached ones by reference, so none of them may move or go while the windows take input. The
 * undo and redo functions are also kept here, for editor boxes made after the history is attached.
 */
#include "ui/program_windows.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "controller/link_controller.h"
#include "editing/channel_copy.h"
#include "editing/editing_session.h"
#include "preset_exchanges/preset_exchanges.h"
#include "snapshots/settings_keeper.h"
#include "snapshots/snapshot_book.h"
#include "ui/core_texts.h"
#include "ui/graph/graph_panel.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/languages.h"
#include "ui/kit/tooltips.h"
#include "ui/kit/undo_keys.h"
#include "ui/main_window/connection_bar.h"
#include "ui/main_window/lower_groups.h"

namespace korvel {

ProgramWindows::ProgramWindows(Dialogs& dialogs) : dialogs_(dialogs) {}

void ProgramWindows::MakeMainWindow(EditingSession& session) {
  main_.emplace(session, PicturePixelRatio());
  main_->strip().onOpenEditor = [this](StripFunction function, int channel) {
    OpenEditor(function, channel);
  };
  main_->connectionBar().onShowOut4 = [this](bool shown) { ShowOut4(shown); };
  main_->connectionBar().onLanguageChosen = [this](std::string_view code) { ChooseLanguage(code); };
  GiveTooltips(*main_);
}

void ProgramWindows::ShowOut4(bool shown) {
  session().ShowOut4(shown);
  main_->ShowOut4(shown);
  // Made later, the editor window takes the choice from the session.
  if (editor_) editor_->ShowOut4(shown);
}

void ProgramWindows::ChooseLanguage(std::string_view choice) {
  languageChoice_ = std::string(choice);
  UseLanguage(ChosenLanguage(choice));
  main_->connectionBar().ShowLanguageChoice(choice);
}

// Unlike ChooseLanguage this puts no language in force, and it takes two values because the list
// may show a language that is not to be kept.
void ProgramWindows::StartWithLanguage(std::string_view kept, std::string_view shown) {
  languageChoice_ = std::string(kept);
  main_->connectionBar().ShowLanguageChoice(shown);
}

void ProgramWindows::MakeEditor(Clock& clock) {
  // Like the editor window, after the main window's first paint.
  main_->MakeHiddenControls();
  // The editor is handed the main window and, next, its plot. Since editor_ is declared after
  // main_, it is destroyed first, while both still exist.
  editor_.emplace(session(), clock, dialogs_, &*main_);
  editor_->AttachGraph(main_->graphPanel().plot());
  editor_->setMainAreasEnabled = [this](bool enabled) { main_->SetAreasEnabled(enabled); };
  // Pages reported from here on get their tooltips one by one, as the GiveTooltips call below can
  // reach only what exists by then.
  editor_->onPageBuilt = [this](QWidget& page) {
    GiveTooltips(page);
    LetUndoKeysPast(*editor_, page);
  };
  // undo_ is empty until AttachHistory has run, and calling an empty function would throw, so a
  // box made before that gets no keys.
  editor_->onBoxMade = [this](QWidget& box) {
    if (undo_) AddUndoKeys(box, undo_, redo_);
  };
  GiveTooltips(*editor_);
}

void ProgramWindows::AttachLink(LinkController& link) {
  main_->connectionBar().onConnect = [&link] { link.OnConnectButton(); };
  main_->lowerGroups().onCopy = [this, &link](CopyKind kind, int source, int destination) {
    // CopyChannel gets the link check, the question and the sending as functions, built for each
    // copy; the question is therefore asked in the language in force at that moment.
    const ChannelCopyActions actions{
        [&link] { return link.linkReady(); },
        [this] {
          return dialogs_.AskYesNo(CoreText(kCopyQuestionTitle).toStdString(),
                                   CoreText(kCopyQuestion).toStdString());
        },
        [&link](CopyKind k, int s, int d) { link.SendCopyCommand(k, s, d); }};
    CopyChannel(session(), actions, kind, source, destination);
  };
}

void ProgramWindows::AttachPresets(PresetExchanges& presets) {
  LowerGroups& groups = main_->lowerGroups();
  groups.onRecall = [&presets](int index) { presets.OnRecallButton(index); };
  groups.onStore = [&presets](int slot, const std::string& name) {
    presets.OnStoreButton(slot, name);
  };
  groups.onSlotChosen = [&presets](int slot) { presets.OnSlotChosen(slot); };
  groups.onLoadFile = [&presets] { presets.OnSingleLoadButton(); };
  groups.onStoreFile = [&presets] { presets.OnSingleStoreButton(); };
  groups.onLoadGroupFile = [&presets] { presets.OnGroupLoadButton(); };
  groups.onSaveGroupFile = [&presets] { presets.OnGroupSaveButton(); };
}

// Both windows must exist by now. The history bar is held by reference in the callbacks, and it
// belongs to the main window.
void ProgramWindows::AttachHistory(SnapshotBook& snapshots, SettingsKeeper& keeper) {
  HistoryBar& bar = main_->connectionBar().history();
  // The check runs at each press, not once here, because a wait or an open step can begin at any
  // time.
  const auto undo = [this] {
    if (HistoryUsable()) session().Undo();
  };
  const auto redo = [this] {
    if (HistoryUsable()) session().Redo();
  };
  bar.onUndo = undo;
  bar.onRedo = redo;
  AddUndoKeys(*main_, undo, redo);
  AddUndoKeys(*editor_, undo, redo);
  undo_ = undo;
  redo_ = redo;
  session().editor().onHistoryChanged = [this, &bar] {
    bar.ShowSteps(session().history().undoName(), session().history().redoName());
  };

  // Looks the choice up afresh in the current list and gives null when nothing valid is chosen.
  // The pointer leads into the book's own list, so use it at once and don't store it.
  const auto chosen = [this, &snapshots]() -> const Snapshot* {
    const int index = main_->connectionBar().history().chosenSnapshot();
    const auto& all = snapshots.newestFirst();
    return index >= 0 && index < static_cast<int>(all.size()) ? &all[index] : nullptr;
  };
  bar.onSnapshot = [&keeper] { keeper.TakeSnapshot(); };
  bar.onSnapshotChosen = [this, chosen](int) {
    const Snapshot* snapshot = chosen();
    // The file is remembered rather than the position, since a new snapshot at the front moves the
    // others down by one.
    chosenSnapshotFile_ = snapshot != nullptr ? snapshot->file : std::string();
    main_->SetComparison(snapshot != nullptr ? &snapshot->settings : nullptr);
  };
  bar.onRestore = [this, chosen] {
    const Snapshot* snapshot = chosen();
    if (snapshot == nullptr || !HistoryUsable()) return;
    session().ApplySettings(snapshot->settings,
                            "Restore " + SnapshotListText(*snapshot, LocalTimeNow()));
  };
  // The chosen snapshot stays chosen as others come and go; gone, its
  // curves go too.
  snapshots.onChanged = [this, &bar, &snapshots] {
    const auto& all = snapshots.newestFirst();
    const auto kept = std::find_if(
        all.begin(), all.end(), [&](const Snapshot& s) { return s.file == chosenSnapshotFile_; });
    const bool stays = !chosenSnapshotFile_.empty() && kept != all.end();
    // Entry 0 of the list stands for no snapshot, so positions shift by one: the newest snapshot,
    // at position 0, is entry 1, and the third newest is entry 3.
    bar.SetSnapshotItems(snapshots.ListItems(),
                         stays ? 1 + static_cast<int>(kept - all.begin()) : 0);
    // The plot is drawn again only when a chosen snapshot has gone, not at every change of the
    // book.
    if (!stays && !chosenSnapshotFile_.empty()) {
      chosenSnapshotFile_.clear();
      main_->SetComparison(nullptr);
    }
  };
  // Called once by hand to fill the list with the snapshots already in the book.
  snapshots.onChanged();
}

bool ProgramWindows::HistoryUsable() {
  // WindowPresenter disables the connection bar for every kind of wait box, so its state tells
  // whether an exchange holds the windows.
  if (!main_->connectionBar().panel().isEnabled()) return false;
  // A gesture whose release was lost must not block the history.
  session().editor().EndGesture();
  // A step still open after the gesture has ended belongs to something else, and undoing in the
  // middle of it is refused.
  return !session().stepOpen();
}

void ProgramWindows::AttachFiles(FileStore& files) { editor_->AttachFiles(files); }

void ProgramWindows::OpenEditor(StripFunction function, int channel) {
  switch (function) {
    case StripFunction::Gain:
      editor_->OpenGainPage();
      break;
    case StripFunction::Delay:
      editor_->OpenDelayPage();
      break;
    case StripFunction::Mixer:
      editor_->OpenMixerPage();
      break;
    case StripFunction::Limiter:
      editor_->OpenLimitersPage();
      break;
    // Both functions are on the channel's own page; the other pages are opened without a channel
    // number.
    case StripFunction::Eq:
    case StripFunction::XOver:
      editor_->OpenChannelPage(channel);
      break;
    case StripFunction::Mute:
    case StripFunction::Polarity:
      break;  // the strip toggles these itself
  }
}

int PicturePixelRatio() {
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  // The 0.01 keeps a ratio a hair above a whole number from going up a step: 2.005 gives 2, while
  // 1.25 gives 2 as well. The lower limit of 1 keeps the pictures from having no pixels.
  return std::max(1, static_cast<int>(std::ceil(ratio - 0.01)));
}

}  // namespace korvel
