/*
 * Keeps window positions, view and language choices, measurement files, fit and measuring choices
 * and dialog folders in an INI store between runs. The constructor empties a store that is damaged
 * or holds foreign keys. Restoring comes in two steps, since the editor window is made later than
 * the main one, and most reads pass through Value, which turns an entry of the wrong type into a
 * missing one. Keep writes the windows' state in one go, while Remember stores a folder as soon as
 * it is given.
 */
#include "app/remembered_places.h"

#include <QPoint>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "editing/editing_session.h"
#include "ui/editor_window/editor_page_layout.h"
#include "ui/editor_window/editor_window.h"
#include "ui/kit/languages.h"
#include "ui/kit/window_frame.h"
#include "ui/program_windows.h"

namespace korvel {

namespace {

// The part before the slash has to be one of the groups in OnlyTheProgramsKeys.
const QString kMainWindowPlace = QStringLiteral("windows/main");
const QString kEditorWindowPlace = QStringLiteral("windows/editor");
const QString kOut4Shown = QStringLiteral("view/out4");
const QString kLanguage = QStringLiteral("view/language");

QString MeasurementKey(int channel) {
  return QStringLiteral("measurements/") + QString::fromStdString(CompactChannelName(channel));
}

// One choice of a channel's fit box.
QString FitKey(int channel, const char* choice) {
  return QStringLiteral("fit/") + QString::fromStdString(CompactChannelName(channel)) + '/' +
         QLatin1String(choice);
}

// One choice of the measure and align boxes.
QString MeasureKey(const char* choice) {
  return QStringLiteral("measure/") + QLatin1String(choice);
}

// A label of any characters as one key below "folders".
QString FolderKey(std::string_view label) {
  // Percent-encoding keeps a slash in the label from opening a further group: "a/b" becomes
  // "folders/a%2Fb". The size is passed because a string_view need not end in a null.
  return QStringLiteral("folders/") +
         QString::fromLatin1(
             QByteArray(label.data(), static_cast<qsizetype>(label.size())).toPercentEncoding());
}

// Every key above lives in one of these groups.
bool OnlyTheProgramsKeys(const QSettings& settings) {
  // A key in a group missing from this list makes the next start clear the whole store, so a new
  // group has to be added here too.
  static const QStringList kGroups = {QStringLiteral("windows"),      QStringLiteral("view"),
                                      QStringLiteral("measurements"), QStringLiteral("fit"),
                                      QStringLiteral("measure"),      QStringLiteral("folders")};
  const QStringList keys = settings.allKeys();
  // Compares the part before the first slash, "view" for "view/out4". A store with no keys passes.
  return std::all_of(keys.begin(), keys.end(), [](const QString& key) {
    return kGroups.contains(key.section(QLatin1Char('/'), 0, 0));
  });
}

void PlaceAt(QWidget& window, const QVariant& place) {
  if (!place.isValid()) return;  // the place it was made at
  // Only the top left corner is stored; the size is the one the window has now.
  KeepOuterGeometry(window, QRect(place.toPoint(), OuterGeometry(window).size()));
}

}  // namespace

RememberedPlaces::RememberedPlaces()
    : RememberedPlaces(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                   QStringLiteral("korvel"),
                                                   QStringLiteral("korvel-controller"))) {}

RememberedPlaces::RememberedPlaces(const QString& file)
    : RememberedPlaces(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

// Both other constructors end here, so the check below covers the user's own store and a named
// file alike.
RememberedPlaces::RememberedPlaces(std::unique_ptr<QSettings> settings)
    : settings_(std::move(settings)) {
  // What a damaged file yielded is not trusted, nor a file that is not the
  // program's: it is written afresh.
  if (settings_->status() == QSettings::FormatError || !OnlyTheProgramsKeys(*settings_)) {
    settings_->clear();
  }
}

RememberedPlaces::~RememberedPlaces() = default;

// Gives the stored value only when it has the type asked for, otherwise an invalid variant, which
// converts to false or an empty string. Callers can therefore treat a missing and a malformed
// entry alike.
QVariant RememberedPlaces::Value(const QString& key, int type) const {
  QVariant value = settings_->value(key);
  // A value set during this run still has its own type, while one read from the file may come back
  // as text; the bool case below covers the second.
  if (value.typeId() == type) return value;
  // INI keeps a true or false as text.
  if (type == QMetaType::Bool && value.typeId() == QMetaType::QString) {
    const QString text = value.toString();
    if (text == u"true" || text == u"false") return text == u"true";
  }
  return {};
}

void RememberedPlaces::RestoreMainWindow(ProgramWindows& windows) {
  PlaceAt(windows.main(), Value(kMainWindowPlace, QMetaType::QPoint));
  // A missing entry converts to false, so the window is left as it was made unless true was kept.
  if (const QVariant shown = Value(kOut4Shown, QMetaType::Bool); shown.toBool()) {
    windows.ShowOut4(true);
  }
}

void RememberedPlaces::RestoreEditorWindow(ProgramWindows& windows) {
  PlaceAt(windows.editor(), Value(kEditorWindowPlace, QMetaType::QPoint));
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const QString file = Value(MeasurementKey(channel), QMetaType::QString).toString();
    // The result is dropped on purpose: a file that fails to load does not stop the remaining
    // channels or choices from being restored.
    if (!file.isEmpty()) (void)windows.editor().LoadMeasurementFile(channel, file.toStdString());
    RestoreFitChoices(windows.editor().fitChoices(channel), channel);
  }
  RestoreMeasureChoices(windows.editor().measureChoices());
}

void RememberedPlaces::RestoreMeasureChoices(MeasureChoices& choices) const {
  // A missing key leaves the default in place, but a kept empty text replaces it.
  const auto text = [&](const char* choice, std::string& into) {
    const QVariant value = Value(MeasureKey(choice), QMetaType::QString);
    if (value.isValid()) into = value.toString().toStdString();
  };
  // INI keeps a number as text; one out of its range is left at the default.
  const auto number = [&](const char* choice, int& into, int low, int high) {
    bool read = false;
    // Text that is no number leaves read false. With the limits 1 and 10 for seconds, "10" is
    // taken, while "12" and "abc" leave the default.
    const int value = Value(MeasureKey(choice), QMetaType::QString).toString().toInt(&read);
    if (read && value >= low && value <= high) into = value;
  };
  text("playback", choices.playbackId);
  text("capture", choices.captureId);
  text("level", choices.level);
  number("seconds", choices.seconds, 1, 10);
  number("averages", choices.averages, 1, 8);
  number("smoothing", choices.smoothing, 0, 3);
  text("calibration", choices.calibrationFile);
  for (auto [key, into] : {std::pair{"alone", &choices.alone}, {"loopback", &choices.loopback}}) {
    if (const QVariant kept = Value(MeasureKey(key), QMetaType::Bool); kept.isValid()) {
      *into = kept.toBool();
    }
  }
}

// The keys have to match those in RestoreMeasureChoices. Numbers are written as text because that
// is the type the restore asks Value for.
void RememberedPlaces::KeepMeasureChoices(const MeasureChoices& choices) {
  settings_->setValue(MeasureKey("playback"), QString::fromStdString(choices.playbackId));
  settings_->setValue(MeasureKey("capture"), QString::fromStdString(choices.captureId));
  settings_->setValue(MeasureKey("level"), QString::fromStdString(choices.level));
  settings_->setValue(MeasureKey("seconds"), QString::number(choices.seconds));
  settings_->setValue(MeasureKey("averages"), QString::number(choices.averages));
  settings_->setValue(MeasureKey("smoothing"), QString::number(choices.smoothing));
  settings_->setValue(MeasureKey("calibration"), QString::fromStdString(choices.calibrationFile));
  settings_->setValue(MeasureKey("alone"), choices.alone);
  settings_->setValue(MeasureKey("loopback"), choices.loopback);
}

// Unlike the measuring choices, a missing text here empties the field and a missing "shelves"
// turns it off; only the bands keep their defaults.
void RememberedPlaces::RestoreFitChoices(FitChoices& choices, int channel) const {
  const auto text = [&](const char* choice, std::string& into) {
    into = Value(FitKey(channel, choice), QMetaType::QString).toString().toStdString();
  };
  text("target", choices.targetFile);
  text("low", choices.low);
  text("high", choices.high);
  text("maxBoost", choices.maxBoost);
  // Band numbers 1 .. 8 that are free; the key missing, all of them.
  const QVariant bands = Value(FitKey(channel, "bands"), QMetaType::QString);
  if (bands.isValid()) {
    for (int band = 0; band < kBandsPerChannel; ++band) {
      // Band index 0 is the digit 1, so "13" sets indexes 0 and 2 and clears the rest, and a kept
      // empty text clears them all. One digit per band works for at most nine bands.
      choices.bands[band] = bands.toString().contains(QChar('1' + band));
    }
  }
  choices.shelves = Value(FitKey(channel, "shelves"), QMetaType::Bool).toBool();
  choices.positions.clear();
  // INI reads a list of one back as its text.
  const QVariant positions = settings_->value(FitKey(channel, "positions"));
  // Value accepts a single type, so the entry is read directly and both forms are allowed here.
  // Anything else, a missing key included, leaves the list empty.
  if (positions.typeId() != QMetaType::QStringList && positions.typeId() != QMetaType::QString) {
    return;
  }
  for (const QString& path : positions.toStringList()) {
    // An empty text converts to a list holding one empty entry, which is not a path.
    if (!path.isEmpty()) choices.positions.push_back(path.toStdString());
  }
}

void RememberedPlaces::KeepFitChoices(const FitChoices& choices, int channel) {
  settings_->setValue(FitKey(channel, "target"), QString::fromStdString(choices.targetFile));
  settings_->setValue(FitKey(channel, "low"), QString::fromStdString(choices.low));
  settings_->setValue(FitKey(channel, "high"), QString::fromStdString(choices.high));
  settings_->setValue(FitKey(channel, "maxBoost"), QString::fromStdString(choices.maxBoost));
  QString bands;
  for (int band = 0; band < kBandsPerChannel; ++band) {
    // Writes the digits RestoreFitChoices looks for: indexes 0 and 2 give "13". With no band set
    // the empty text is still stored, since a missing key would mean the defaults.
    if (choices.bands[band]) bands += QChar('1' + band);
  }
  settings_->setValue(FitKey(channel, "bands"), bands);
  settings_->setValue(FitKey(channel, "shelves"), choices.shelves);
  QStringList positions;
  for (const std::string& path : choices.positions) positions.append(QString::fromStdString(path));
  settings_->setValue(FitKey(channel, "positions"), positions);
}

// Needs the editor window to exist, because its place and choices are read here; Program calls
// this only after its core was made.
void RememberedPlaces::Keep(ProgramWindows& windows) {
  settings_->setValue(kMainWindowPlace, OuterGeometry(windows.main()).topLeft());
  settings_->setValue(kEditorWindowPlace, OuterGeometry(windows.editor()).topLeft());
  settings_->setValue(kOut4Shown, windows.session().out4Shown());
  settings_->setValue(kLanguage, QString::fromStdString(windows.languageChoice()));
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const std::string& file = windows.session().MeasurementFile(channel);
    if (file.empty()) {
      // Removes the key so that a file kept by an earlier run is not loaded again for a channel
      // that now has none.
      settings_->remove(MeasurementKey(channel));
    } else {
      settings_->setValue(MeasurementKey(channel), QString::fromStdString(file));
    }
    KeepFitChoices(windows.editor().fitChoices(channel), channel);
  }
  KeepMeasureChoices(windows.editor().measureChoices());
  // Writes the changes out now instead of leaving it to QSettings' own timing.
  settings_->sync();
}

std::string RememberedPlaces::LanguageChoice() const {
  const std::string choice = Value(kLanguage, QMetaType::QString).toString().toStdString();
  // Kept as a shipped language's code alone; anything else (a language no
  // longer shipped, a damaged entry) is "System".
  for (const Language& language : kLanguages) {
    if (language.code == choice) return choice;
  }
  return {};
}

std::string RememberedPlaces::Folder(std::string_view filterLabel) {
  // Returns an empty string when no folder was kept for this label.
  return Value(FolderKey(filterLabel), QMetaType::QString).toString().toStdString();
}

void RememberedPlaces::Remember(std::string_view filterLabel, const std::string& folder) {
  settings_->setValue(FolderKey(filterLabel), QString::fromStdString(folder));
  // Written at once, so the folder is kept even if the program ends without reaching Keep.
  settings_->sync();
}

}  // namespace korvel
