/*
 * A dialog that has chosen outputs measured one by one and offers delays that line them up. Open
 * fills the controls, StartAlign hands the measurer a callback, and Aligned stores the answer in
 * proposals_, which ShowTable draws and Apply uses up. SetRunning is where running_ changes, so
 * the buttons and the progress bar follow it. The measurer and the choices lie outside the box:
 * another exchange may hold the measurer, and the choices are read back whenever a run starts or
 * the box is hidden.
 */
#include "ui/editor_window/align_box.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "editing/editing_session.h"
#include "model/decimal_text.h"
#include "model/value_lists.h"
#include "ui/editor_window/editor_box.h"
#include "ui/editor_window/editor_page_layout.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/local_numbers.h"
#include "ui/kit/tooltips.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr QSize kBoxSize{380, 338};
constexpr int kFirstOutput = 2;  // Out 1
// 2 + 4 - 1 = 5, a channel number; its place in outputs_ is 5 - kFirstOutput = 3.
constexpr int kOut4 = kFirstOutput + AlignBox::kOutputs - 1;
constexpr int kOutputBoxX = 94, kOutputBoxStep = 62;

// The table: a header, then a row per output aligned.
struct TableColumn {
  std::string_view name;  // "AlignArrival": "AlignArrival1" .. for the rows
  int x, width;
  const char* header;
};
// Each column ends 4 pixels before the next (10 + 56 = 66, then 70), and the last ends at 370,
// leaving a margin of 10 in the box's 380.
constexpr std::array<TableColumn, 5> kColumns = {{
    {"AlignOutput", 10, 56, QT_TRANSLATE_NOOP("Korvel", "Output")},
    {"AlignArrival", 70, 70, QT_TRANSLATE_NOOP("Korvel", "Arrival")},
    {"AlignDistance", 144, 70, QT_TRANSLATE_NOOP("Korvel", "Distance")},
    {"AlignDelay", 218, 80, QT_TRANSLATE_NOOP("Korvel", "Delay")},
    {"AlignChange", 302, 68, QT_TRANSLATE_NOOP("Korvel", "Change")},
}};
// Four rows start at 182, 202, 222 and 242; the last ends at 259, just above the result text at
// 264.
constexpr int kHeaderY = 160, kFirstRowY = 182, kRowPitch = 20, kRowHeight = 17;

// CreateControls finds these widgets again by name, so a name changed here must change there too.
constexpr std::array<ControlSpec, 6> kControls = {{
    {"AlignOutputsCaption",
     ControlKind::Label,
     {10, 12, 80, 17},
     QT_TRANSLATE_NOOP("Korvel", "Outputs"),
     ControlStyle::PageCaption},
    {"AlignResult", ControlKind::Label, {10, 264, 360, 34}, {}, ControlStyle::PageCaption},
    {"AlignRun", ControlKind::Button, {10, 306, 80, 23}, {}, ControlStyle::Field},
    {"AlignApply", ControlKind::Button, {150, 306, 80, 23}, {}, ControlStyle::Field},
    // In the place of "Apply", which waits for the table meanwhile.
    {"AlignProgress",
     ControlKind::ProgressBar,
     {150, 309, 80, 17},
     {},
     ControlStyle::Plain,
     QT_TRANSLATE_NOOP("Korvel", "Measuring progress")},
    {"AlignClose", ControlKind::Button, {290, 306, 80, 23}, {}, ControlStyle::Field},
}};

// Rows count from 0 but names from 1: "AlignDelay" in row 2 is "AlignDelay3". Creating and filling
// the cells both go through here, so the names agree.
std::string CellName(const TableColumn& column, std::size_t row) {
  return std::string(column.name) + std::to_string(row + 1);
}

QString Number(double value, int decimals) {
  QLocale numbers;
  // The separator between thousands is left out, while the decimal sign follows the default
  // locale: 1234.5 with two decimals is "1234.50" or "1234,50".
  numbers.setNumberOptions(QLocale::OmitGroupSeparator);
  return numbers.toString(value, 'f', decimals);
}

}  // namespace

AlignBox::AlignBox(EditingSession& session, Dialogs& dialogs, MeasureChoices& choices,
                   MeasuringParts& parts, QWidget& parent)
    : QDialog(&parent), session_(session), dialogs_(dialogs), choices_(choices), parts_(parts) {
  setObjectName("AlignBox");
  SetTranslated(*this, TextRole::WindowTitle, QT_TRANSLATE_NOOP("Korvel", "Align the outputs"));
  SetUpEditorBox(*this, kBoxSize);
  CreateControls();
  // Made after the window's own controls were given theirs.
  GiveTooltips(*this);
}

void AlignBox::CreateControls() {
  for (const ControlSpec& control : kControls) CreateControl(*this, control);
  for (int i = 0; i < kOutputs; ++i) {
    const int channel = kFirstOutput + i;
    outputs_[i] = CreateControl<QCheckBox>(
        *this, {{}, ControlKind::CheckBox, {kOutputBoxX + kOutputBoxStep * i, 10, 60, 20}});
    outputs_[i]->setObjectName(QString::fromStdString("Align" + CompactChannelName(channel)));
    SetLiveText(*outputs_[i], TextRole::Caption, [channel] { return ChannelName(channel); });
  }
  sweep_ = std::make_unique<SweepControls>(*this, 40);
  for (const TableColumn& column : kColumns) {
    CreateControl(*this, {{},
                          ControlKind::Label,
                          {column.x, kHeaderY, column.width, 18},
                          column.header,
                          ControlStyle::SilverLabel});
    for (std::size_t row = 0; row < kOutputs; ++row) {
      const std::string name = CellName(column, row);
      CreateControl(*this, {name,
                            ControlKind::Label,
                            {column.x, kFirstRowY + kRowPitch * int(row), column.width, kRowHeight},
                            {},
                            ControlStyle::PageCaption});
    }
  }
  // The bare pointers need no deleting: the widgets are children of the box and go with it.
  result_ = &Control<QLabel>(*this, "AlignResult");
  result_->setWordWrap(true);
  progress_ = &Control<QProgressBar>(*this, "AlignProgress");
  progress_->hide();
  runButton_ = &Control<QPushButton>(*this, "AlignRun");
  GreyWhenDisabled(*runButton_);
  SetTranslated(*runButton_, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Run"));
  SetTranslated(*runButton_, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "Sweep each output checked alone, in turn"));
  applyButton_ = &Control<QPushButton>(*this, "AlignApply");
  GreyWhenDisabled(*applyButton_);
  SetTranslated(*applyButton_, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Apply"));
  SetTranslated(*applyButton_, TextRole::ToolTip,
                QT_TRANSLATE_NOOP("Korvel", "Make the proposed delays the outputs', as one step"));
  applyButton_->setEnabled(false);
  auto& close = Control<QPushButton>(*this, "AlignClose");
  SetTranslated(close, TextRole::Caption, QT_TRANSLATE_NOOP("Korvel", "Close"));
  // Qt makes a dialog's push buttons auto-default, so Enter would press whichever has the focus.
  // With that off, Enter goes to "Run". The loop has to follow the creation of the buttons.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  runButton_->setDefault(true);
  // The table's numbers with the new language's separator.
  KeepShown(*this, "align table", [this] { ShowTable(); });
  connect(runButton_, &QPushButton::clicked, this, [this] { StartAlign(); });
  connect(applyButton_, &QPushButton::clicked, this, [this] { Apply(); });
  connect(&close, &QPushButton::clicked, this, [this] {
    if (running_) parts_.measurer.Cancel();
    hide();
  });
}

void AlignBox::Open() {
  QString failure;
  devices_ = sweep_->ShowDevices(parts_.card, choices_, failure);
  sweep_->Show(choices_);
  // Only the first opening picks the outputs; later ones keep what the user checked.
  if (!opened_) CheckShownOutputs();
  opened_ = true;
  const bool out4 = session_.out4Shown();
  outputs_[kOut4 - kFirstOutput]->setVisible(out4);
  // A hidden output is unchecked too, so it does not come back checked when it is shown again.
  if (!out4) outputs_[kOut4 - kFirstOutput]->setChecked(false);
  // During a run the measuring text stays. Otherwise an empty failure clears what the last run
  // said.
  if (!running_) Say(failure);
  runButton_->setEnabled(devices_ && !running_);
  if (!isVisible()) PlaceBesideEditor(*this, kBoxSize);
  show();
  raise();
  activateWindow();
}

void AlignBox::CheckShownOutputs() {
  // The outputs that sound: shown and not muted.
  const DspSettings& settings = session_.settings();
  for (int i = 0; i < kOutputs; ++i) {
    const int channel = kFirstOutput + i;
    // mute is indexed by channel, not by box: box 1 reads mute[3].
    outputs_[i]->setChecked((channel != kOut4 || session_.out4Shown()) && !settings.mute[channel]);
  }
}

void AlignBox::StartAlign() {
  if (running_ || !devices_) return;
  // running_ covers only this box; the measurer may be busy with an exchange started elsewhere.
  if (parts_.measurer.running()) return Say(AnotherRuns());
  // The controls are read into choices_ first, because Request below works from those.
  sweep_->Take(choices_);
  std::vector<int> channels;
  for (int i = 0; i < kOutputs; ++i) {
    // isVisibleTo asks whether the check box itself is hidden within this dialog, whatever the
    // dialog's own state.
    if (outputs_[i]->isChecked() && outputs_[i]->isVisibleTo(this)) {
      channels.push_back(kFirstOutput + i);
    }
  }
  // Delays are relative between outputs, so a single one has nothing to be aligned with.
  if (channels.size() < 2) return Say(Korvel::tr("Check two outputs or more to align."));
  QString failure;
  auto request = sweep_->Request(choices_, dialogs_, failure);
  if (!request) return Say(failure);
  request->alone = true;
  // The old proposals go only once a request exists, so a refusal above leaves the table and
  // "Apply" as they were.
  proposals_.clear();
  ShowTable();
  SetRunning(true);
  Say(Korvel::tr("Measuring each output alone, in turn\u2026"));
  // Shared with the callback, which may run inside Align or long after this function has returned.
  auto answered = std::make_shared<bool>(false);
  parts_.measurer.Align(
      channels, *request,
      [self = QPointer<AlignBox>(this), answered](Result<std::vector<DelayProposal>> result) {
        *answered = true;
        // The QPointer is null once the box is deleted, and a late answer is then dropped.
        if (self) self->Aligned(std::move(result));
      });
  // Refused, as another exchange runs: the link said so, and nothing will come.
  if (!*answered && !parts_.measurer.running()) {
    // Reached only without an answer. Had one come during Align, Aligned would have ended the run
    // and its message must not be wiped.
    SetRunning(false);
    Say({});
  }
}

void AlignBox::Aligned(Result<std::vector<DelayProposal>> result) {
  SetRunning(false);
  if (!result) return Say(Sentence(result.failure().reason));
  proposals_ = std::move(*result);
  ShowTable();
  // SetRunning(false) shows "Apply" again but does not enable it; after a failure it therefore
  // stays grey.
  applyButton_->setEnabled(!proposals_.empty());
  QString said = Korvel::tr("Each output arrives with the latest once these delays are applied.");
  for (const DelayProposal& proposal : proposals_) {
    if (proposal.clamped) {
      said = Korvel::tr("%1 would need more delay than the processor has: it gets its longest.")
                 .arg(ChannelName(proposal.channel));
    }
  }
  Say(said);
}

void AlignBox::ShowTable() {
  for (std::size_t row = 0; row < kOutputs; ++row) {
    std::array<QString, kColumns.size()> cells;
    // Rows follow the order of the proposals, not the output numbers: with two proposals rows 0
    // and 1 are filled, and the other two are set to empty text.
    if (row < proposals_.size()) {
      const DelayProposal& proposal = proposals_[row];
      // From 10 steps to 25 the change is 15 and gets a "+"; zero or less gets no sign added here.
      const int change = proposal.proposedSteps - proposal.currentSteps;
      cells = {ChannelName(proposal.channel),
               Korvel::tr("%1 ms").arg(Number(proposal.arrivalMs, 3)),
               Korvel::tr("%1 m").arg(Number(proposal.distanceM, 2)),
               LocalNumber(FormatDelayMs(proposal.proposedSteps)),
               (change > 0 ? QStringLiteral("+") : QString()) + LocalNumber(FormatDelayMs(change))};
    }
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
      Control<QLabel>(*this, CellName(kColumns[column], row)).setText(cells[column]);
    }
  }
}

void AlignBox::Apply() {
  if (proposals_.empty()) return;
  parts_.measurer.ApplyDelays(proposals_);
  if (onApplied) onApplied();
  // Emptied so that the same proposals cannot be applied twice. The table is not redrawn here, so
  // the applied numbers stay in view.
  proposals_.clear();
  applyButton_->setEnabled(false);
  Say(Korvel::tr("The delays were applied as one step: Undo takes them back."));
}

void AlignBox::ShowProgress(int percent) {
  // Progress that arrives after the end of a run is ignored.
  if (running_) progress_->setValue(percent);
}

void AlignBox::SetRunning(bool running) {
  running_ = running;
  progress_->setValue(0);
  progress_->setVisible(running);
  applyButton_->setVisible(!running);
  runButton_->setEnabled(!running && devices_);
  if (running) applyButton_->setEnabled(false);
  // Called last, when the box already shows its new state.
  if (onRunning) onRunning(running);
}

void AlignBox::Say(const QString& text) { result_->setText(text); }

void AlignBox::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  sweep_->Take(choices_);
  // Escape hides a dialog without pressing "Close", so a running align is cancelled here as well.
  if (running_) parts_.measurer.Cancel();
}

}  // namespace korvel
