/*
 * Lays out the sweep's rows in a dialog from a table of control descriptions and carries the
 * user's choices between those controls and a MeasureChoices record. ShowDevices fills the two
 * device lists and Show sets the other controls; Take reads them all back into the record. Request
 * then builds a checked MeasureRequest from the record, not from the controls, except that it asks
 * whether the loopback box is enabled. Edits therefore count only after Take.
 */
#include "ui/editor_window/sweep_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <array>

#include "audio/sound_card.h"
#include "model/decimal_text.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/local_numbers.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

// The length list runs from 1 to this many seconds, so an entry's index is its seconds minus one;
// Show and Take both rely on that.
constexpr int kLongestSweep = 10;

// Rows below `top` of the box.
constexpr std::array<ControlSpec, 11> kControls = {{
    {"PlaybackCaption",
     ControlKind::Label,
     {10, 2, 80, 17},
     QT_TRANSLATE_NOOP("Korvel", "Playback"),
     ControlStyle::PageCaption},
    {"Playback",
     ControlKind::List,
     {94, 0, 236, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Playback device")},
    {"CaptureCaption",
     ControlKind::Label,
     {10, 32, 80, 17},
     QT_TRANSLATE_NOOP("Korvel", "Capture"),
     ControlStyle::PageCaption},
    {"Capture",
     ControlKind::List,
     {94, 30, 236, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Capture device")},
    {"LevelCaption",
     ControlKind::Label,
     {10, 62, 80, 17},
     QT_TRANSLATE_NOOP("Korvel", "Level"),
     ControlStyle::PageCaption},
    {"Level",
     ControlKind::Edit,
     {94, 60, 50, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Level, dBFS")},
    {"LevelUnit",
     ControlKind::Label,
     {148, 62, 36, 17},
     QT_TRANSLATE_NOOP("Korvel", "dBFS"),
     ControlStyle::PageCaption},
    {"LengthCaption",
     ControlKind::Label,
     {186, 62, 70, 17},
     QT_TRANSLATE_NOOP("Korvel", "Length"),
     ControlStyle::PageCaption},
    {"Length",
     ControlKind::List,
     {258, 60, 50, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Length, seconds")},
    {"LengthUnit",
     ControlKind::Label,
     {312, 62, 18, 17},
     QT_TRANSLATE_NOOP("Korvel", "s"),
     ControlStyle::PageCaption},
    {"Loopback", ControlKind::CheckBox, {94, 90, 236, 20}},
}};
// The capture device's inputs, beside its id.
constexpr int kInputsRole = Qt::UserRole + 1;

// The list's devices, the chosen one by id, else the system's default.
void ShowList(QComboBox& list, const std::vector<SoundDevice>& devices, bool playback,
              const std::string& chosen) {
  list.clear();
  int choice = -1;
  for (const SoundDevice& device : devices) {
    if ((playback ? device.outputChannels : device.inputChannels) <= 0) continue;
    // A matching id wins wherever it stands, while a default counts only as long as nothing is
    // picked. With the default at 0 and the chosen device at 2, choice goes 0, then 2; with the
    // chosen one at 0 and the default at 2, it stays 0.
    if (device.id == chosen ||
        (choice < 0 && (playback ? device.defaultOutput : device.defaultInput))) {
      // The index this device is about to get; skipped devices take none, so the position in
      // `devices` would not do.
      choice = list.count();
    }
    list.addItem(QString::fromStdString(device.name), QString::fromStdString(device.id));
    list.setItemData(list.count() - 1, QString::fromStdString(device.id), Qt::ToolTipRole);
    list.setItemData(list.count() - 1, device.inputChannels, kInputsRole);
  }
  // With neither a match nor a default, the first device is taken.
  list.setCurrentIndex(list.count() > 0 ? std::max(choice, 0) : -1);
  list.setEnabled(list.count() > 0);
}

std::string ChosenId(const QComboBox& list) { return list.currentData().toString().toStdString(); }

}  // namespace

SweepControls::SweepControls(QDialog& box, int top) {
  // Taken by value: the table is constant and its rectangle is shifted here.
  for (ControlSpec control : kControls) {
    control.rect.translate(0, top);
    CreateControl(box, control);
  }
  playback_ = &Control<QComboBox>(box, "Playback");
  capture_ = &Control<QComboBox>(box, "Capture");
  level_ = &Control<QLineEdit>(box, "Level");
  length_ = &Control<QComboBox>(box, "Length");
  for (int seconds = 1; seconds <= kLongestSweep; ++seconds) {
    length_->addItem(QString::number(seconds));
  }
  SetTranslated(*level_, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "The sweep's peak, in dB below full scale"));
  SetTranslated(*length_, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "The sweep's length in seconds: longer is quieter"));
  loopback_ = &Control<QCheckBox>(box, "Loopback");
  SetTranslated(*loopback_, TextRole::Caption,
                QT_TRANSLATE_NOOP("Korvel", "Input 2 is a loopback reference"));
  SetTranslated(*loopback_, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel",
                                  "The capture device's second input wired from the output: "
                                  "arrival times without the sound card's own delay"));
  // The handler keeps `this`, so the object must stay at its address for as long as the capture
  // list can signal.
  QObject::connect(capture_, &QComboBox::currentIndexChanged, loopback_,
                   [this] { ShowLoopback(); });
}

void SweepControls::ShowLoopback() {
  // A reference needs a second input.
  loopback_->setEnabled(capture_->currentData(kInputsRole).toInt() >= 2);
}

bool SweepControls::ShowDevices(SoundCard& card, const MeasureChoices& choices, QString& failure) {
  auto devices = card.Devices();
  if (!devices) {
    ShowList(*playback_, {}, true, {});
    ShowList(*capture_, {}, false, {});
    failure = Korvel::tr("No sound card: %1").arg(QString::fromStdString(devices.failure().reason));
    return false;
  }
  ShowList(*playback_, *devices, true, choices.playbackId);
  ShowList(*capture_, *devices, false, choices.captureId);
  // Filling the list is not enough to set the box: the first item becomes current as it is added,
  // before its input count is stored, and choosing index 0 again signals nothing. So the state is
  // worked out once more from the complete list.
  ShowLoopback();
  if (playback_->count() == 0 || capture_->count() == 0) {
    failure = playback_->count() == 0 ? Korvel::tr("No sound card to play the sweep on was found.")
                                      : Korvel::tr("No sound card to record from was found.");
    return false;
  }
  return true;
}

void SweepControls::Show(const MeasureChoices& choices) {
  level_->setText(LocalNumber(choices.level));
  loopback_->setChecked(choices.loopback);
  // Seconds outside the list go to its nearest end: 0 selects index 0 (1 s), 15 selects index 9
  // (10 s).
  length_->setCurrentIndex(std::clamp(choices.seconds, 1, kLongestSweep) - 1);
}

void SweepControls::Take(MeasureChoices& choices) const {
  // A list left empty (no device now) keeps the device chosen before.
  if (playback_->count() > 0) choices.playbackId = ChosenId(*playback_);
  if (capture_->count() > 0) choices.captureId = ChosenId(*capture_);
  // Nothing is refused here, even if the text is no number; Request parses it and reports that.
  choices.level = CanonicalNumber(level_->text().trimmed());
  choices.seconds = length_->currentIndex() + 1;
  // The tick is read even while the box is disabled, so it survives a spell with a one-input
  // device.
  choices.loopback = loopback_->isChecked();
}

std::optional<MeasureRequest> SweepControls::Request(const MeasureChoices& choices,
                                                     Dialogs& dialogs, QString& failure) const {
  MeasureRequest request;
  request.devices.playbackId = choices.playbackId;
  request.devices.captureId = choices.captureId;
  // A tick kept from another device asks for one channel while the present device has fewer than
  // two inputs.
  request.devices.captureChannels = choices.loopback && loopback_->isEnabled() ? 2 : 1;
  const auto level = ParseDecimal(choices.level);
  if (!level) {
    failure = Korvel::tr("The level is not a number.");
    return std::nullopt;
  }
  request.sweep.levelDb = *level;
  request.sweep.seconds = choices.seconds;
  // Checked before the loudness question, so nobody is asked about a sweep that would then be
  // refused.
  if (auto checked = CheckSweepPlan(request.sweep); !checked) {
    failure = QString::fromStdString(checked.failure().reason);
    return std::nullopt;
  }
  if (*level > kLoudLevelDb &&
      !dialogs.AskYesNo(Korvel::tr("Loud sweep").toStdString(),
                        Korvel::tr("The sweep will play at %1 dBFS, louder than %2 dBFS: loud "
                                   "enough to harm a tweeter or an ear. Play it?")
                            .arg(LocalNumber(choices.level), QString::number(kLoudLevelDb))
                            .toStdString())) {
    // `failure` stays as the caller passed it, which tells a "No" from an error only if it was
    // empty before.
    return std::nullopt;
  }
  return request;
}

}  // namespace korvel
