/*
 * Runs the box in which one channel's bands are fitted to its measurement. The fields are gathered
 * into choices_ by TakeChoices, Request turns them and the files they name into a FitRequest, a
 * pool thread computes the fit, and FitDone takes the outcome back in the box's own thread. The
 * result is a proposal: fit_ holds it and the session shows its curve until Apply writes it or
 * hiding, a changed measurement or a failed fit drops it. Open has to come first, since it
 * supplies the file store. The choices belong to the caller and so survive the box being hidden.
 */
#include "ui/editor_window/fit_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

#include "editing/editing_session.h"
#include "fitting/fit_step.h"
#include "measurements/measurement_file.h"
#include "model/decimal_text.h"
#include "model/file_store.h"
#include "model/value_lists.h"
#include "ui/editor_window/editor_box.h"
#include "ui/editor_window/editor_page_layout.h"
#include "ui/kit/control_styles.h"
#include "ui/kit/dialogs.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/local_numbers.h"
#include "ui/kit/tooltips.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr FileDialog kMeasurementDialog{{}, "Measurement files"};
constexpr QSize kBoxSize{320, 288};
// A fit that takes longer than this says it is working.
constexpr int kWorkingSignMs = 100;
// The band boxes are made in a loop and not listed in kControls, because their number is
// kBandsPerChannel. The box for band index 3 starts at 84 + 28 * 3 = 168.
constexpr int kBandBoxX = 84, kBandBoxStep = 28;

// CreateControls looks many of these up by name, so a name has to change in both places. Entries
// such as the Fit and Apply buttons have no caption here and get their text there.
constexpr std::array<ControlSpec, 20> kControls = {{
    {"FitTargetCaption",
     ControlKind::Label,
     {10, 12, 70, 17},
     QT_TRANSLATE_NOOP("Korvel", "Target"),
     ControlStyle::PageCaption},
    {"FitTarget",
     ControlKind::List,
     {84, 10, 226, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Target")},
    {"FitRangeCaption",
     ControlKind::Label,
     {10, 42, 70, 17},
     QT_TRANSLATE_NOOP("Korvel", "Range"),
     ControlStyle::PageCaption},
    {"FitLow",
     ControlKind::Edit,
     {84, 40, 70, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Range from, Hz")},
    {"FitRangeTo",
     ControlKind::Label,
     {158, 42, 20, 17},
     QT_TRANSLATE_NOOP("Korvel", "to"),
     ControlStyle::PageCaption},
    {"FitHigh",
     ControlKind::Edit,
     {180, 40, 70, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Range to, Hz")},
    {"FitRangeUnit",
     ControlKind::Label,
     {254, 42, 30, 17},
     QT_TRANSLATE_NOOP("Korvel", "Hz"),
     ControlStyle::PageCaption},
    {"FitMaxBoostCaption",
     ControlKind::Label,
     {10, 72, 70, 17},
     QT_TRANSLATE_NOOP("Korvel", "Max boost"),
     ControlStyle::PageCaption},
    {"FitMaxBoost",
     ControlKind::Edit,
     {84, 70, 50, 22},
     {},
     ControlStyle::Field,
     QT_TRANSLATE_NOOP("Korvel", "Max boost, dB")},
    {"FitMaxBoostUnit",
     ControlKind::Label,
     {138, 72, 30, 17},
     QT_TRANSLATE_NOOP("Korvel", "dB"),
     ControlStyle::PageCaption},
    {"FitBandsCaption",
     ControlKind::Label,
     {10, 102, 70, 17},
     QT_TRANSLATE_NOOP("Korvel", "Bands"),
     ControlStyle::PageCaption},
    {"FitShelves", ControlKind::CheckBox, {84, 128, 180, 20}},
    {"FitPositionsCaption",
     ControlKind::Label,
     {10, 158, 70, 17},
     QT_TRANSLATE_NOOP("Korvel", "Positions"),
     ControlStyle::PageCaption},
    {"FitPositions", ControlKind::Label, {84, 158, 226, 17}, {}, ControlStyle::PageCaption},
    {"FitAddPosition", ControlKind::Button, {84, 178, 110, 23}, {}, ControlStyle::Field},
    {"FitClearPositions",
     ControlKind::Button,
     {198, 178, 60, 23},
     QT_TRANSLATE_NOOP("Korvel", "Clear"),
     ControlStyle::Field},
    {"FitResult", ControlKind::Label, {10, 210, 300, 36}, {}, ControlStyle::PageCaption},
    {"FitRun", ControlKind::Button, {10, 256, 80, 23}, {}, ControlStyle::Field},
    {"FitApply", ControlKind::Button, {120, 256, 80, 23}, {}, ControlStyle::Field},
    {"FitCancel", ControlKind::Button, {230, 256, 80, 23}, {}, ControlStyle::Field},
}};

}  // namespace

FitBox::FitBox(int channel, EditingSession& session, Dialogs& dialogs, FitChoices& choices,
               QWidget& parent)
    : QDialog(&parent),
      channel_(channel),
      session_(session),
      dialogs_(dialogs),
      choices_(choices),
      workingSign_(new QTimer(this)) {
  // The channel's name keeps the boxes apart: "Out 2" gives "Out2FitBox".
  setObjectName(QString::fromStdString(CompactChannelName(channel) + "FitBox"));
  SetLiveText(*this, TextRole::WindowTitle,
              [channel] { return Korvel::tr("Fit %1").arg(ChannelName(channel)); });
  SetUpEditorBox(*this, kBoxSize);
  CreateControls();
  // Made after the window's own controls were given theirs.
  GiveTooltips(*this);
  // Single shot, so the working message is written at most once for each start of the timer.
  workingSign_->setSingleShot(true);
  connect(workingSign_, &QTimer::timeout, this, [this] { Say(Korvel::tr("Fitting\u2026")); });
  // The watcher lives in the box's thread, so FitDone runs there and may touch the widgets
  // although the fit itself ran elsewhere.
  connect(&running_, &QFutureWatcher<Outcome>::finished, this, [this] { FitDone(); });
}

// A fit started with QtConcurrent::run cannot be cancelled, so destroying the box waits until a
// running one has ended.
FitBox::~FitBox() { running_.waitForFinished(); }

void FitBox::CreateControls() {
  for (const ControlSpec& control : kControls) CreateControl(*this, control);
  target_ = &Control<QComboBox>(*this, "FitTarget");
  low_ = &Control<QLineEdit>(*this, "FitLow");
  high_ = &Control<QLineEdit>(*this, "FitHigh");
  maxBoost_ = &Control<QLineEdit>(*this, "FitMaxBoost");
  // Placeholders are only displayed. A field left empty reaches Request as empty text, and that
  // part of the request keeps its default.
  low_->setPlaceholderText(QStringLiteral("20"));
  high_->setPlaceholderText(QStringLiteral("20000"));
  maxBoost_->setPlaceholderText(QStringLiteral("6"));
  for (int band = 0; band < kBandsPerChannel; ++band) {
    // Shown and named from 1, while bands_ and choices_.bands count from 0: index 0 is "FitBand1".
    const std::string number = std::to_string(band + 1);
    bands_[band] = CreateControl<QCheckBox>(
        *this,
        {{}, ControlKind::CheckBox, {kBandBoxX + kBandBoxStep * band, 100, kBandBoxStep, 20}});
    bands_[band]->setObjectName(QString::fromStdString("FitBand" + number));
    bands_[band]->setText(QString::fromStdString(number));
    SetLiveText(*bands_[band], TextRole::AccessibleName,
                [band] { return Korvel::tr("Fit band %1").arg(band + 1); });
  }
  shelves_ = &Control<QCheckBox>(*this, "FitShelves");
  SetTranslated(*shelves_, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Shelves allowed"));
  positions_ = &Control<QLabel>(*this, "FitPositions");
  result_ = &Control<QLabel>(*this, "FitResult");
  result_->setWordWrap(true);
  auto& addPosition = Control<QPushButton>(*this, "FitAddPosition");
  SetTranslated(addPosition, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Add position\u2026"));
  SetTranslated(addPosition, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "Average a further measurement of this channel in"));
  fitButton_ = &Control<QPushButton>(*this, "FitRun");
  SetTranslated(*fitButton_, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Fit"));
  applyButton_ = &Control<QPushButton>(*this, "FitApply");
  SetTranslated(*applyButton_, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Apply"));
  SetTranslated(*applyButton_, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "Make the fitted bands the channel's, as one step"));
  auto& cancel = Control<QPushButton>(*this, "FitCancel");
  SetTranslated(cancel, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Cancel"));
  // Push buttons in a QDialog are auto-default, so Return could press another button than Fit. The
  // loop must come after all buttons are made, and Fit is then set as the only default.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  fitButton_->setDefault(true);
  // QComboBox emits activated only for a choice by the user, so ShowChoices can refill the list
  // and set its index without coming back here.
  connect(target_, &QComboBox::activated, this, [this](int item) { ChooseTarget(item); });
  // The target's items in a new language.
  KeepShown(*this, "fit choices", [this] {
    // Typed entries are taken first because ShowChoices rewrites all fields. Before the first Open
    // the fields are still blank, and taking them would wipe the stored choices.
    if (files_ != nullptr) TakeChoices(), ShowChoices();
  });
  connect(&addPosition, &QPushButton::clicked, this, [this] { AddPosition(); });
  auto& clearPositions = Control<QPushButton>(*this, "FitClearPositions");
  SetTranslated(clearPositions, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "Fit the channel's own measurement alone again"));
  GreyWhenDisabled(clearPositions);
  connect(&clearPositions, &QPushButton::clicked, this, [this] {
    choices_.positions.clear();
    ShowPositions();
  });
  connect(fitButton_, &QPushButton::clicked, this, [this] { StartFit(); });
  connect(applyButton_, &QPushButton::clicked, this, [this] { Apply(); });
  connect(&cancel, &QPushButton::clicked, this, [this] { hide(); });
}

void FitBox::Open(FileStore& files) {
  files_ = &files;
  // Fills the fields from the stored choices, which hideEvent saved when the box was last closed.
  ShowChoices();
  Say({});
  // Placed only when it was hidden, so a box the user has moved stays where it is when opened
  // again.
  if (!isVisible()) PlaceBesideEditor(*this, kBoxSize);
  show();
  raise();
  activateWindow();
}

void FitBox::MeasurementChanged() {
  // A hidden box holds no proposal, and Open writes its fields anew, so there is nothing to
  // update.
  if (!isVisible()) return;
  // Hiding is enough when the measurement is gone: hideEvent drops the proposal and its curve.
  if (session_.MeasurementFile(channel_).empty()) return hide();
  // Cleared before Say, which sets the Apply button from fit_ when given an empty text.
  fit_.reset();
  applyButton_->setEnabled(false);
  session_.ShowFit(channel_, {});
  ShowPositions();
  Say({});
}

// Rebuilds the target list from the stored choice. Without a target file it is "Flat" and "File…",
// with "Flat" current as the first item added; with one, the file stands between them at index 1
// and is selected.
void FitBox::ShowChoices() {
  target_->clear();
  target_->addItem(Korvel::tr("Flat"));
  target_->addItem(Korvel::tr("File\u2026"));
  if (!choices_.targetFile.empty()) {
    target_->insertItem(1, QString::fromStdString(ShownFileName(choices_.targetFile)));
    target_->setCurrentIndex(1);
  }
  low_->setText(QString::fromStdString(choices_.low));
  high_->setText(QString::fromStdString(choices_.high));
  maxBoost_->setText(QString::fromStdString(choices_.maxBoost));
  for (int band = 0; band < kBandsPerChannel; ++band)
    bands_[band]->setChecked(choices_.bands[band]);
  shelves_->setChecked(choices_.shelves);
  ShowPositions();
}

// Numbers are kept as the trimmed text that was typed, so a faulty entry stays in its field and is
// reported only by Request. The target file and the positions are missing here because they are
// stored the moment they are chosen.
void FitBox::TakeChoices() {
  choices_.low = low_->text().trimmed().toStdString();
  choices_.high = high_->text().trimmed().toStdString();
  choices_.maxBoost = maxBoost_->text().trimmed().toStdString();
  for (int band = 0; band < kBandsPerChannel; ++band)
    choices_.bands[band] = bands_[band]->isChecked();
  choices_.shelves = shelves_->isChecked();
}

void FitBox::ChooseTarget(int item) {
  if (item == 0) {
    choices_.targetFile.clear();
  } else if (item == target_->count() - 1) {  // "File…"
    if (const auto path = dialogs_.AskOpenFileName(kMeasurementDialog)) choices_.targetFile = *path;
  }
  // Saves what is typed before the rewrite. The rewrite is needed after a cancelled dialog too, to
  // move the list from "File…" back to the target in force.
  TakeChoices();
  ShowChoices();
}

// Only the path is stored. The file is read when a fit starts, so an unreadable one is reported
// then, and a path picked twice is counted twice.
void FitBox::AddPosition() {
  if (const auto path = dialogs_.AskOpenFileName(kMeasurementDialog)) {
    choices_.positions.push_back(*path);
    ShowPositions();
  }
}

// Has to follow each change of the positions or of the channel's measurement. The label is cut in
// the middle to fit its width, and the tooltip carries the whole list.
void FitBox::ShowPositions() {
  QStringList names = {QString::fromStdString(ShownFileName(session_.MeasurementFile(channel_)))};
  for (const std::string& path : choices_.positions) {
    names.append(QString::fromStdString(ShownFileName(path)));
  }
  const QString text = names.join(QStringLiteral(", "));
  positions_->setText(
      positions_->fontMetrics().elidedText(text, Qt::ElideMiddle, positions_->width()));
  positions_->setToolTip(text);
  Control<QPushButton>(*this, "FitClearPositions").setEnabled(!choices_.positions.empty());
}

// Stops at the first problem and returns nothing, with the reason in failure. It reads through
// files_, so StartFit makes sure that is set.
std::optional<FitRequest> FitBox::Request(QString& failure) {
  const auto read = [&](const std::string& path) {
    return ReadMeasurementFile(*files_, path, kMeasurementFileMaxBytes,
                               Korvel::tr("%1 is too large for a measurement."), ParseMeasurement,
                               failure);
  };
  // Typed with the language's decimal separator or a point.
  const auto number = [&](const std::string& text, const QString& notANumber) {
    const auto value = ParseDecimal(CanonicalNumber(QString::fromStdString(text)));
    if (!value) failure = notANumber;
    return value;
  };
  FitRequest request;
  request.channel = channel_;
  // The channel's own measurement comes first, then the added positions in the order they were
  // picked. One file that cannot be read ends the whole request, so a fit never quietly averages
  // fewer positions than are listed.
  std::vector<std::string> paths = {session_.MeasurementFile(channel_)};
  paths.insert(paths.end(), choices_.positions.begin(), choices_.positions.end());
  for (const std::string& path : paths) {
    auto measurement = read(path);
    if (!measurement) return std::nullopt;
    request.positions.push_back(std::move(*measurement));
  }
  if (!choices_.targetFile.empty()) {
    request.target = read(choices_.targetFile);
    if (!request.target) return std::nullopt;
  }
  // The condition tests whether a number was read and not whether it is nonzero, so a typed 0
  // passes. An empty field skips the parse and leaves the end of the range unset.
  if (!choices_.low.empty() &&
      !(request.low = number(choices_.low, Korvel::tr("The range's low end is not a number.")))) {
    return std::nullopt;
  }
  if (!choices_.high.empty() &&
      !(request.high =
            number(choices_.high, Korvel::tr("The range's high end is not a number.")))) {
    return std::nullopt;
  }
  // An empty field leaves the limit the request was created with.
  if (!choices_.maxBoost.empty()) {
    const auto boost = number(choices_.maxBoost, Korvel::tr("The maximum boost is not a number."));
    if (!boost) return std::nullopt;
    request.limits.maxBoostDb = *boost;
  }
  request.freeBands = choices_.bands;
  request.limits.shelves = choices_.shelves;
  return request;
}

void FitBox::StartFit() {
  // One fit at a time: a further start is ignored until the running one has ended.
  if (files_ == nullptr || running_.isRunning()) return;
  TakeChoices();
  QString failure;
  const auto request = Request(failure);
  // The reason is shown and nothing is started; an earlier proposal stays in fit_ and can still be
  // applied.
  if (!request) return Say(failure);
  fitButton_->setEnabled(false);
  workingSign_->start(kWorkingSignMs);
  // The thread gets copies of the request and the settings, so edits made meanwhile do not reach
  // it. It must touch neither the widgets nor the members of the box; what it finds returns in the
  // Outcome.
  running_.setFuture(QtConcurrent::run([request = *request, settings = session_.settings()] {
    Outcome outcome;
    auto fit = FitChannel(request, settings);
    if (!fit) {
      outcome.failure = fit.failure().reason;
    } else {
      // Computed before the fit is moved into the outcome, since it still reads it.
      outcome.measuredWithFit = MeasuredWithFit(request, settings, *fit);
      outcome.fit = std::move(*fit);
    }
    return outcome;
  }));
}

void FitBox::FitDone() {
  // Stopped before it fires for a fit that ends within 100 ms, so a quick one never shows the
  // working message.
  workingSign_->stop();
  // Enabled even if the box was hidden meanwhile, or Fit would stay disabled at the next opening.
  fitButton_->setEnabled(true);
  if (!isVisible()) return;  // cancelled meanwhile
  Outcome outcome = running_.result();
  fit_ = std::move(outcome.fit);
  // Set here because Say leaves the Apply button alone when it is given a text, as it is on both
  // ways out below.
  applyButton_->setEnabled(fit_.has_value());
  if (!fit_) {
    session_.ShowFit(channel_, {});
    std::string reason = outcome.failure;
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(reason[0]));
    return Say(QString::fromStdString(reason + "."));
  }
  session_.ShowFit(channel_, std::move(outcome.measuredWithFit));
  QLocale numbers;
  // Without group separators a range end reads "20000" and not "20,000". Errors are given to two
  // decimals and frequencies to none, so 3.456 dB shows as 3.46.
  numbers.setNumberOptions(QLocale::OmitGroupSeparator);
  Say(Korvel::tr("Error %1 dB before, %2 dB after the fit, from %3 to %4 Hz.")
          .arg(numbers.toString(fit_->rmsBeforeDb, 'f', 2),
               numbers.toString(fit_->rmsAfterDb, 'f', 2),
               numbers.toString(fit_->range.low, 'f', 0),
               numbers.toString(fit_->range.high, 'f', 0)));
}

void FitBox::Apply() {
  if (!fit_) return;
  // Applied before hiding, because hideEvent clears fit_.
  ApplyFit(session_.editor(), *fit_);
  hide();
}

// An empty text also brings the Apply button into line with fit_. With any other text the caller
// has to set the button itself.
void FitBox::Say(const QString& text) {
  result_->setText(text);
  if (text.isEmpty()) applyButton_->setEnabled(fit_.has_value());
}

// The common end of Cancel, Apply, the close button and being hidden by the editor: the entries
// are saved for the next opening and the proposal leaves the graph. A fit still running is not
// stopped; FitDone discards its outcome if the box is hidden when it ends.
void FitBox::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  TakeChoices();
  fit_.reset();
  applyButton_->setEnabled(false);
  session_.ShowFit(channel_, {});
}

}  // namespace korvel
