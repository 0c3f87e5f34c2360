/*
 * Runs one channel's sweep from a dialog and hands the result to the session. Choices live in the
 * shared MeasureChoices: Open() puts them into the controls, and StartMeasure() and hideEvent()
 * take them back. StartMeasure() builds the request and gives it to the measurer, whose answer
 * comes through a callback to Measured(), which saves and draws it. running_ tells this box's own
 * sweep from another on the same measurer, and changes only in SetRunning(). The session, dialogs,
 * choices and parts are held by reference and must outlive the box.
 */
#include "ui/editor_window/measure_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <memory>

#include "editing/editing_session.h"
#include "model/file_store.h"
#include "model/value_lists.h"
#include "ui/editor_window/editor_box.h"
#include "ui/editor_window/editor_page_layout.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/tooltips.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr FileDialog kCalibrationDialog{{}, "Calibration files"};
constexpr QSize kBoxSize{340, 354};
constexpr int kMostAverages = 8;
// A position in this list is kept in the choices and cast to Smoothing for the request, so the
// order must be that of the enum.
constexpr std::array<std::string_view, 4> kSmoothings = {
    QT_TRANSLATE_NOOP("Korvel", "None"), QT_TRANSLATE_NOOP("Korvel", "1/12 octave"),
    QT_TRANSLATE_NOOP("Korvel", "1/6 octave"), QT_TRANSLATE_NOOP("Korvel", "1/3 octave")};

// CreateControls() and ShowCalibration() find these by name, so a name changed here must change
// there. Qt tabs through controls in the order they are made, which is the order here.
constexpr std::array<ControlSpec, 13> kControls = {{
    {"AveragesCaption",
     ControlKind::Label,
     {10, 128, 80, 17},
     QT_TRANSLATE_NOOP("Korvel", "Averages"),
     ControlStyle::PageCaption},
    {"Averages",
     ControlKind::List,
     {94, 126, 50, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Averages, sweeps")},
    {"SmoothingCaption",
     ControlKind::Label,
     {10, 158, 80, 17},
     QT_TRANSLATE_NOOP("Korvel", "Smoothing"),
     ControlStyle::PageCaption},
    {"Smoothing",
     ControlKind::List,
     {94, 156, 120, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Smoothing")},
    {"CalibrationCaption",
     ControlKind::Label,
     {10, 188, 80, 17},
     QT_TRANSLATE_NOOP("Korvel", "Calibration"),
     ControlStyle::PageCaption},
    {"CalibrationFile", ControlKind::Label, {94, 188, 236, 17}, {}, ControlStyle::PageCaption},
    {"ChooseCalibration",
     ControlKind::Button,
     {94, 208, 80, 23},
     QT_TRANSLATE_NOOP("Korvel", "Choose\u2026"),
     ControlStyle::Field},
    {"ClearCalibration",
     ControlKind::Button,
     {178, 208, 60, 23},
     QT_TRANSLATE_NOOP("Korvel", "Clear"),
     ControlStyle::Field},
    {"MeasureAlone", ControlKind::CheckBox, {94, 240, 236, 20}},
    {"MeasureResult", ControlKind::Label, {10, 268, 320, 48}, {}, ControlStyle::PageCaption},
    {"MeasureRun", ControlKind::Button, {10, 322, 80, 23}, {}, ControlStyle::Field},
    {"MeasureProgress",
     ControlKind::ProgressBar,
     {100, 325, 140, 17},
     {},
     ControlStyle::Plain,
     QT_TRANSLATE_NOOP("Korvel", "Measuring progress")},
    {"MeasureCancel", ControlKind::Button, {250, 322, 80, 23}, {}, ControlStyle::Field},
}};

}  // namespace

MeasureBox::MeasureBox(int channel, EditingSession& session, Dialogs& dialogs,
                       MeasureChoices& choices, MeasuringParts& parts, QWidget& parent)
    : QDialog(&parent),
      channel_(channel),
      session_(session),
      dialogs_(dialogs),
      choices_(choices),
      parts_(parts) {
  setObjectName(QString::fromStdString(CompactChannelName(channel) + "MeasureBox"));
  SetLiveText(*this, TextRole::WindowTitle,
              [channel] { return Korvel::tr("Measure %1").arg(ChannelName(channel)); });
  SetUpEditorBox(*this, kBoxSize);
  CreateControls();
  // Made after the window's own controls were given theirs.
  GiveTooltips(*this);
}

void MeasureBox::CreateControls() {
  sweep_ = std::make_unique<SweepControls>(*this, 10);
  for (const ControlSpec& control : kControls) CreateControl(*this, control);
  averages_ = &Control<QComboBox>(*this, "Averages");
  for (int sweeps = 1; sweeps <= kMostAverages; ++sweeps) {
    averages_->addItem(QString::number(sweeps));
  }
  SetTranslated(*averages_, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "Sweeps averaged: each more lowers the noise"));
  smoothing_ = &Control<QComboBox>(*this, "Smoothing");
  SetListItems(*smoothing_, [] { return ListItems(kSmoothings); });
  calibration_ = &Control<QLabel>(*this, "CalibrationFile");
  auto& choose = Control<QPushButton>(*this, "ChooseCalibration");
  SetTranslated(choose, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "A microphone's calibration file: frequency, dB"));
  auto& clear = Control<QPushButton>(*this, "ClearCalibration");
  SetTranslated(clear, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "Measure without a calibration file"));
  GreyWhenDisabled(clear);
  alone_ = &Control<QCheckBox>(*this, "MeasureAlone");
  SetTranslated(*alone_, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "This output alone"));
  SetTranslated(
      *alone_, TextRole::ToolTip,
      QT_TRANSLATE_NOOP("Korvel", "Mute the other outputs for the sweep and restore them after"));
  result_ = &Control<QLabel>(*this, "MeasureResult");
  result_->setWordWrap(true);
  progress_ = &Control<QProgressBar>(*this, "MeasureProgress");
  progress_->hide();
  measureButton_ = &Control<QPushButton>(*this, "MeasureRun");
  GreyWhenDisabled(*measureButton_);
  SetTranslated(*measureButton_, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Measure"));
  SetTranslated(
      *measureButton_, TextRole::ToolTip,
      QT_TRANSLATE_NOOP("Korvel", "Sweep this output and draw what the microphone hears"));
  auto& cancel = Control<QPushButton>(*this, "MeasureCancel");
  SetTranslated(cancel, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Cancel"));
  // Dialog buttons are auto-default in Qt, so Enter would press whichever has the focus; with that
  // off, Enter is left to Measure. This must follow the making of the controls, as only buttons
  // that exist are found.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  measureButton_->setDefault(true);
  // The calibration's "none" in a new language.
  KeepShown(*this, "calibration", [this] { ShowCalibration(); });
  connect(&choose, &QPushButton::clicked, this, [this] { ChooseCalibration(); });
  connect(&clear, &QPushButton::clicked, this, [this] {
    choices_.calibrationFile.clear();
    ShowCalibration();
    Say({});
  });
  connect(measureButton_, &QPushButton::clicked, this, [this] { StartMeasure(); });
  connect(&cancel, &QPushButton::clicked, this, [this] {
    // During a sweep Cancel only asks for it to stop and the box stays open; a press once it has
    // ended closes the box.
    if (running_) return parts_.measurer.Cancel();
    hide();
  });
}

// Also serves a box already open: devices are listed afresh, while a running sweep keeps its
// message and its disabled button, and a visible box keeps its place.
void MeasureBox::Open() {
  QString failure;
  devices_ = sweep_->ShowDevices(parts_.card, choices_, failure);
  ShowChoices();
  if (!running_) Say(failure);
  measureButton_->setEnabled(devices_ && !running_);
  if (!isVisible()) PlaceBesideEditor(*this, kBoxSize);
  show();
  raise();
  activateWindow();
}

void MeasureBox::ShowChoices() {
  sweep_->Show(choices_);
  // Kept choices may lie outside the list, so they are brought into range: 12 averages become 8,
  // position 7; 0 becomes 1, position 0.
  averages_->setCurrentIndex(std::clamp(choices_.averages, 1, kMostAverages) - 1);
  smoothing_->setCurrentIndex(std::clamp(choices_.smoothing, 0, int(kSmoothings.size()) - 1));
  alone_->setChecked(choices_.alone);
  ShowCalibration();
}

// The reverse of ShowChoices(), with position 4 of the averages read as 5 sweeps. The calibration
// file is not taken here, as choosing and clearing write it to the choices at once.
void MeasureBox::TakeChoices() {
  sweep_->Take(choices_);
  choices_.averages = averages_->currentIndex() + 1;
  choices_.smoothing = smoothing_->currentIndex();
  choices_.alone = alone_->isChecked();
}

void MeasureBox::ShowCalibration() {
  const bool none = choices_.calibrationFile.empty();
  const QString name =
      none ? Korvel::tr("none") : QString::fromStdString(ShownFileName(choices_.calibrationFile));
  // Cut in the middle, so that the start of the name and its ending both stay readable; the
  // tooltip has the whole path.
  calibration_->setText(
      calibration_->fontMetrics().elidedText(name, Qt::ElideMiddle, calibration_->width()));
  calibration_->setToolTip(none ? QString() : QString::fromStdString(choices_.calibrationFile));
  Control<QPushButton>(*this, "ClearCalibration").setEnabled(!none);
}

std::optional<Measurement> MeasureBox::ReadCalibration(const std::string& path, QString& failure) {
  return ReadMeasurementFile(parts_.files, path, kCalibrationFileMaxBytes,
                             Korvel::tr("%1 is too large for a calibration file."),
                             ParseCalibration, failure);
}

void MeasureBox::ChooseCalibration() {
  const auto path = dialogs_.AskOpenFileName(kCalibrationDialog);
  if (!path) return;
  QString failure;
  // Read only to check it: what it holds is dropped, and a file that does not read leaves the
  // earlier choice standing.
  if (!ReadCalibration(*path, failure)) return Say(failure);
  choices_.calibrationFile = *path;
  ShowCalibration();
  Say({});
}

// Each early return comes before SetRunning(true), so a refused start has no button or progress
// bar to put back.
void MeasureBox::StartMeasure() {
  if (running_ || !devices_) return;
  if (parts_.measurer.running()) return Say(AnotherRuns());
  TakeChoices();
  QString failure;
  auto request = sweep_->Request(choices_, dialogs_, failure);
  if (!request) return Say(failure);
  request->channel = channel_;
  request->averages = choices_.averages;
  request->alone = choices_.alone;
  request->smoothing = static_cast<Smoothing>(choices_.smoothing);
  // Read again for every sweep, since the file may have changed or gone since it was chosen; if it
  // does not read, nothing is swept.
  if (!choices_.calibrationFile.empty()) {
    request->calibration = ReadCalibration(choices_.calibrationFile, failure);
    if (!request->calibration) return Say(failure);
    request->calibrationFile = ShownFileName(choices_.calibrationFile);
  }
  SetRunning(true);
  Say(Korvel::tr("Measuring %1\u2026").arg(ChannelName(channel_)));
  // Shared with the callback because the answer may come after this method has returned, or before
  // Measure() does. In that second case Measured() has already shown its message, and without this
  // flag the check below would wipe it.
  auto answered = std::make_shared<bool>(false);
  parts_.measurer.Measure(
      *request, [self = QPointer<MeasureBox>(this), answered](Result<MeasureResult> result) {
        *answered = true;
        // The box may be gone by now; the QPointer is then null and the answer is dropped.
        if (self) self->Measured(std::move(result));
      });
  // Refused, as another exchange runs: the link said so, and nothing will come.
  if (!*answered && !parts_.measurer.running()) {
    SetRunning(false);
    Say({});
  }
}

// The box goes idle first, so each way out leaves it ready for another sweep. Until the file is
// written the session is left untouched, and a failed save keeps the channel's earlier
// measurement.
void MeasureBox::Measured(Result<MeasureResult> result) {
  SetRunning(false);
  if (!result) return Say(Sentence(result.failure().reason));
  const auto saved = Save(*result);
  if (!saved) {
    return Say(Korvel::tr("The measurement was not saved: %1. Nothing was drawn.")
                   .arg(QString::fromStdString(saved.failure().reason)));
  }
  session_.SetMeasurement(channel_, result->response, *saved);
  if (onMeasured) onMeasured();
  Say(Korvel::tr("Drawn and saved as %1.").arg(QString::fromStdString(ShownFileName(*saved))));
}

Result<std::string> MeasureBox::Save(const MeasureResult& result) {
  // Asked for before each write, so the folder need not exist yet; a failure here or in Write()
  // goes back to Measured(), which then draws nothing.
  if (auto made = parts_.files.MakeFolder(parts_.folder); !made) return made.failure();
  // Named after the output and the time; no two sweeps end in one second.
  const std::string path =
      parts_.folder + '/' + CompactChannelName(channel_) + '_' +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")).toStdString() +
      ".txt";
  if (auto written = parts_.files.Write(path, result.exportText); !written) {
    return written.failure();
  }
  return path;
}

void MeasureBox::ShowProgress(int percent) {
  // Progress for a sweep this box did not start, or that has ended, is ignored.
  if (running_) progress_->setValue(percent);
}

void MeasureBox::SetRunning(bool running) {
  running_ = running;
  progress_->setValue(0);
  progress_->setVisible(running);
  measureButton_->setEnabled(!running && devices_);
  if (onRunning) onRunning(running);
}

void MeasureBox::Say(const QString& text) { result_->setText(text); }

void MeasureBox::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // Kept on closing too, so settings changed without measuring are not lost.
  TakeChoices();
  // Closed while it sweeps: the sweep stops and the outputs come back.
  if (running_) parts_.measurer.Cancel();
}

}  // namespace korvel
