#pragma once

#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "ui/kit/dialogs.h"

class QSettings;
class QVariant;

namespace korvel {

class ProgramWindows;
struct FitChoices;
struct MeasureChoices;

// What the program keeps between runs in a settings file (INI on every
// system): where each window was left, the "Out 4" choice, the "Language"
// choice, each channel's measurement file, its fit box's choices, the
// measure and align boxes' choices and the
// folder each kind of file dialog last chose. A
// file that is damaged is ignored and written afresh; one that cannot be
// read or written changes nothing: the program starts as on first use.
class RememberedPlaces : public DialogFolders {
 public:
  // The user's own settings.
  RememberedPlaces();
  // Those of the file.
  explicit RememberedPlaces(const QString& file);
  ~RememberedPlaces() override;
  RememberedPlaces(const RememberedPlaces&) = delete;
  RememberedPlaces& operator=(const RememberedPlaces&) = delete;

  // Before the main window is first shown: its place and the "Out 4" choice.
  void RestoreMainWindow(ProgramWindows& windows);
  // Once the editor window is made and reads files: its place, and each
  // channel's measurement file that is still there and still reads (the
  // others are dropped without a word).
  void RestoreEditorWindow(ProgramWindows& windows);
  // What the windows show now, for the next run.
  void Keep(ProgramWindows& windows);

  // The "Language" choice the last run kept: a shipped language's code, or
  // "" for "System" (also where none was kept).
  std::string LanguageChoice() const;

  std::string Folder(std::string_view filterLabel) override;
  void Remember(std::string_view filterLabel, const std::string& folder) override;

 private:
  explicit RememberedPlaces(std::unique_ptr<QSettings> settings);
  // The stored value when it is of the type asked for; else an invalid one.
  QVariant Value(const QString& key, int type) const;
  void RestoreFitChoices(FitChoices& choices, int channel) const;
  void KeepFitChoices(const FitChoices& choices, int channel);
  void RestoreMeasureChoices(MeasureChoices& choices) const;
  void KeepMeasureChoices(const MeasureChoices& choices);

  std::unique_ptr<QSettings> settings_;
};

}  // namespace korvel
