#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/editor_window/editor_window.h"
#include "ui/main_window/channel_strip.h"
#include "ui/main_window/main_window.h"

namespace korvel {

class Clock;
class Dialogs;
class FileStore;
class EditingSession;
class LinkController;
class PresetExchanges;
class SettingsKeeper;
class SnapshotBook;

// The program's two windows over one editing session, made in their order:
// the main window, then, once it is on screen, the editor window, hidden.
// Then the link and the preset exchanges are attached, once, before any
// input reaches either window.
class ProgramWindows {
 public:
  // Makes no window yet, so that what the windows are handed, and what asks
  // things of them, can be made after this.
  explicit ProgramWindows(Dialogs& dialogs);

  void MakeMainWindow(EditingSession& session);
  // Kept apart so that the main window can be on screen first: the editor
  // window takes most of the start-up. Its filter reset runs on the clock.
  void MakeEditor(Clock& clock);

  // What the windows drive, each only on the user's input: it must last for
  // as long as the windows take input (the event loop runs).
  void AttachLink(LinkController& link);
  // The exchanges behind the Device and PC groups' buttons.
  void AttachPresets(PresetExchanges& presets);
  // Undo and Redo (buttons and keys, in both windows) and the snapshots.
  void AttachHistory(SnapshotBook& snapshots, SettingsKeeper& keeper);
  // Where the channel pages read filter files and measurements.
  void AttachFiles(FileStore& files);

  // The "Out 4" box: Out 4 shown in both windows, or hidden.
  void ShowOut4(bool shown);

  // The "Language" list's choice, a shipped language's code or "" for
  // "System": put in force in both windows and shown in the list.
  void ChooseLanguage(std::string_view choice);
  // At the start of a run, its language already in force: `shown` is
  // what the list shows, `kept` the choice to keep unless the user makes
  // another (a language given on the command line is for one run).
  void StartWithLanguage(std::string_view kept, std::string_view shown);
  // The choice the user last made in the list, or the one kept at start.
  const std::string& languageChoice() const { return languageChoice_; }

  MainWindow& main() { return *main_; }
  EditorWindow& editor() { return *editor_; }
  EditingSession& session() { return main_->session(); }

 private:
  void OpenEditor(StripFunction function, int channel);
  // Not while an exchange or a filter reset holds the windows.
  bool HistoryUsable();

  Dialogs& dialogs_;
  std::string languageChoice_;
  std::string chosenSnapshotFile_;     // whose curves the plot shows beneath the live ones
  std::function<void()> undo_, redo_;  // the history's keys, once attached
  std::optional<MainWindow> main_;
  std::optional<EditorWindow> editor_;
};

// Device pixels per logical pixel for the pictures: the screens' own ratio,
// rounded up so a scaled screen gets a sharper picture, never a blurred one.
int PicturePixelRatio();

}  // namespace korvel
