/*
 * Builds one channel's page of crossover and equaliser controls on demand and keeps them in step
 * with the EditingSession. Build makes the controls from fixed tables of numbers and rectangles,
 * then fills them. User edits go out through the field events, the spin buttons and the list
 * signals; the Refresh and Show methods bring values back from the session. Until the page is
 * built, those methods touch no control: they leave a note in bandsRefreshed_ or
 * measurementFileName_, or do nothing, and Build catches up. File buttons, "Reset" and drops are
 * passed on to the owner's callbacks.
 */
#include "ui/editor_window/channel_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>

#include "editing/channel_editing.h"
#include "editing/field_editor.h"
#include "editing/point_drag.h"
#include "eq/graph/graph_colours.h"
#include "model/value_lists.h"
#include "ui/editor_window/editor_page_layout.h"
#include "ui/kit/file_drops.h"
#include "ui/kit/list_refresh.h"
#include "ui/kit/local_numbers.h"
#include "ui/kit/numeric_field_events.h"
#include "ui/kit/spin_buttons.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

// The form numbers of one channel's controls: RzEdit<n> (with its
// RzSpinButtons<n>) and RzComboBox<n>. The eight entries of a band column
// are bands 1..8: six numbered in a run, then two more.
using BandColumn = std::array<int, kBandsPerChannel>;
// Bands(1, 85, 88) gives 1, 2, 3, 4, 5, 6, 85, 88, so band 7 of that column is RzEdit85 and band 8
// is RzEdit88.
constexpr BandColumn Bands(int firstOfSix, int seventh, int eighth) {
  return {firstOfSix,     firstOfSix + 1, firstOfSix + 2, firstOfSix + 3,
          firstOfSix + 4, firstOfSix + 5, seventh,        eighth};
}

// Edits and combo boxes are numbered apart, so one number may occur in both: 73 is the first
// channel's high-pass RzEdit73 and also the fifth channel's RzComboBox73, the type of its band 6.
struct ChannelControlNumbers {
  // The first three columns hold RzEdit numbers, which the spin buttons share; type holds
  // RzComboBox numbers.
  BandColumn frequency, gain, q, type;
  int hpfFrequency, hpfType, lpfFrequency, lpfType;
  std::string_view reset;
};

// Indexed by channel number without a range check, so the rows must stay in channel order and
// channel_ must be below kChannelCount. The last two type numbers run backwards in some rows:
// Bands(13, 63, 62) makes band 7 RzComboBox63 and band 8 RzComboBox62.
constexpr std::array<ChannelControlNumbers, kChannelCount> kNumbers = {{
    {Bands(1, 85, 88), Bands(25, 86, 89), Bands(49, 87, 90), Bands(7, 60, 61), 73, 31, 77, 35,
     "RzButton14"},
    {Bands(7, 91, 92), Bands(31, 93, 94), Bands(55, 95, 96), Bands(13, 63, 62), 74, 32, 75, 33,
     "RzButton15"},
    {Bands(13, 97, 98), Bands(37, 99, 100), Bands(61, 101, 102), Bands(19, 65, 64), 76, 34, 78, 36,
     "RzButton16"},
    {Bands(19, 103, 104), Bands(43, 105, 106), Bands(67, 107, 108), Bands(25, 67, 66), 79, 37, 80,
     38, "RzButton17"},
    {Bands(109, 127, 128), Bands(115, 129, 130), Bands(121, 131, 132), Bands(68, 75, 74), 81, 39,
     82, 40, "RzButton18"},
    {Bands(133, 151, 152), Bands(139, 153, 154), Bands(145, 155, 156), Bands(76, 83, 82), 83, 41,
     84, 42, "Out4ResetButton"},
}};

std::string Numbered(std::string_view kind, int number) {
  return std::string(kind) + std::to_string(number);
}

// "XOver" group, in the page.
constexpr QRect kCrossoverGroup{8, 8, 161, 265};
struct CrossoverRow {
  std::string_view caption;
  int y;
};
// Each caption stands 4 pixels lower than the top of its control: 43 against 39, 86 against 82,
// 129 against 125, 172 against 168. Move both together.
constexpr std::array<CrossoverRow, 4> kCrossoverCaptions = {
    {{QT_TRANSLATE_NOOP("Korvel", "HPF"), 43},
     {QT_TRANSLATE_NOOP("Korvel", "Type"), 86},
     {QT_TRANSLATE_NOOP("Korvel", "LPF"), 129},
     {QT_TRANSLATE_NOOP("Korvel", "Type"), 172}}};
constexpr int kCrossoverCaptionX = 10;
constexpr QSize kCrossoverCaption{46, 17};
constexpr QRect kHpfFrequency{62, 39, 75, 22};
constexpr QPoint kHpfSpin{138, 39};
constexpr QRect kHpfType{62, 82, 94, 22};
constexpr QRect kLpfFrequency{62, 125, 75, 22};
constexpr QPoint kLpfSpin{138, 125};
constexpr QRect kLpfType{62, 168, 94, 22};

// "EQ" group, in the page, and its panel, in the group.
constexpr QRect kEqGroup{176, 8, 425, 265};
constexpr QRect kEqPanel{8, 16, 409, 241};
// The x positions 39, 135, 231 and 327 are also those of the band controls. A numeric header is 94
// wide to span the field and its spin buttons: it ends at 39 + 94 = 133, past the buttons' end at
// 100 + 16 = 116.
constexpr std::array<ControlSpec, 5> kEqHeaders = {{
    {{},
     ControlKind::Label,
     {2, 2, 35, 18},
     QT_TRANSLATE_NOOP("Korvel", " NO."),
     ControlStyle::SilverLabel},
    {{},
     ControlKind::Label,
     {39, 2, 94, 18},
     QT_TRANSLATE_NOOP("Korvel", "     Frequency"),
     ControlStyle::SilverLabel},
    {{},
     ControlKind::Label,
     {135, 2, 94, 18},
     QT_TRANSLATE_NOOP("Korvel", "        Gain"),
     ControlStyle::SilverLabel},
    {{},
     ControlKind::Label,
     {231, 2, 94, 18},
     QT_TRANSLATE_NOOP("Korvel", "      Q value"),
     ControlStyle::SilverLabel},
    {{},
     ControlKind::Label,
     {327, 2, 68, 18},
     QT_TRANSLATE_NOOP("Korvel", "     Type"),
     ControlStyle::SilverLabel},
}};
// Band row n (0..7) at y = 22 + 24 n; x of its controls.
constexpr int kFirstRowY = 22;
// The last row, n = 7, starts at 22 + 24 * 7 = 190 and its fields end at 212, just above
// kResetButton at 216. That button ends at 239 in a panel 241 high, so a larger pitch means moving
// the button and enlarging the panel.
constexpr int kRowPitch = 24;
// The y in the band rectangles counts from the top of the row; CreateEqGroup adds the row's own y.
constexpr QRect kBandNumber{4, 3, 15, 16};
constexpr QRect kBandFrequency{39, 0, 59, 22};
constexpr QRect kBandGain{135, 0, 59, 22};
constexpr QRect kBandQ{231, 0, 59, 22};
// The band fields' spin buttons stand two pixels right of the field, the
// crossover's one.
constexpr std::array<int, 3> kBandSpinX = {100, 196, 292};
constexpr QRect kBandType{327, 0, 68, 22};
constexpr QRect kResetButton{192, 216, 65, 23};

constexpr QSize kSpinButtons{16, 21};

// The filter import right of the "EQ" group; the measurement drawn under
// the channel's curve in the free lower part of the "XOver" group, with the
// name of its file below. In the "Reset" button's look.
struct FileButton {
  std::string_view name;  // after the channel's compact name: "Out2ImportButton"
  // Also decides what rect is measured from: the "XOver" group when true, the page itself when
  // false.
  bool inCrossoverGroup;
  QRect rect;
  const char* caption;  // UTF-8
  const char* toolTip;
  std::string_view accessibleName;  // after the channel's name
};
constexpr std::array<FileButton, 5> kFileButtons = {{
    {"ImportButton",
     false,
     {607, 14, 70, 23},
     QT_TRANSLATE_NOOP("Korvel", "Import\u2026"),
     QT_TRANSLATE_NOOP("Korvel",
                       "Read a filter file into this channel's bands, crossover and gain (Ctrl+I)"),
     QT_TRANSLATE_NOOP("Korvel", "import filters")},
    {"MeasurementButton",
     true,
     {10, 206, 96, 23},
     QT_TRANSLATE_NOOP("Korvel", "Measurement\u2026"),
     QT_TRANSLATE_NOOP("Korvel", "Draw a measurement of this channel under its curve (Ctrl+M)"),
     QT_TRANSLATE_NOOP("Korvel", "load measurement")},
    {"ClearMeasurementButton",
     true,
     {110, 206, 44, 23},
     QT_TRANSLATE_NOOP("Korvel", "Clear"),
     QT_TRANSLATE_NOOP("Korvel", "Remove the measurement from the graph"),
     QT_TRANSLATE_NOOP("Korvel", "clear measurement")},
    {"FitButton",
     false,
     {607, 42, 70, 23},
     QT_TRANSLATE_NOOP("Korvel", "Fit\u2026"),
     QT_TRANSLATE_NOOP("Korvel", "Fit this channel's bands to its measurement (Ctrl+F)"),
     QT_TRANSLATE_NOOP("Korvel", "fit bands")},
    // The outputs' alone: an input is not what a microphone hears.
    {"MeasureButton",
     false,
     {607, 70, 70, 23},
     QT_TRANSLATE_NOOP("Korvel", "Measure\u2026"),
     QT_TRANSLATE_NOOP("Korvel",
                       "Sweep this output through the processor and draw what the microphone "
                       "hears (Ctrl+Shift+M)"),
     QT_TRANSLATE_NOOP("Korvel", "measure")},
}};
// The width is also the limit to which ShowMeasurementFile shortens the file name.
constexpr QRect kMeasurementFileLabel{10, 235, 144, 17};
// Positions in kFileButtons. The order must match both that table and the handlers array in
// CreateFileButtons, or a button would run another one's callback.
enum FileButtonIndex {
  kImportButton,
  kMeasurementButton,
  kClearButton,
  kFitButton,
  kMeasureButton
};
// Channels 0 and 1 are the inputs, so their pages get no "Measure…" button.
constexpr int kFirstOutput = 2;
// These need a measurement; the look's colours hold in every state, so disabled they grey.
const QString kGreyedWhenDisabled =
    QStringLiteral("QPushButton:disabled { color: rgb(128, 128, 128); }");

// In the order of the columns, rects and kBandSpinX that CreateEqGroup walks with the same index;
// reordering one of them alone would tie fields to the wrong setting.
constexpr std::array<NumericField, 3> kBandKinds = {NumericField::BandFrequency,
                                                    NumericField::BandGain, NumericField::BandQ};

// Takes the row counted from 0 and speaks it counted from 1: n = 3 reads as band 4.
QString AccessibleBand(int channel, int n, std::string_view what) {
  return Korvel::tr("%1 band %2 %3").arg(ChannelName(channel)).arg(n + 1).arg(Tr(what));
}

// For band fields field.index counts bands across the channels, so the remainder gives the row:
// with eight bands, index 19 is row 3, spoken as band 4. For the crossover fields the index is the
// channel itself and is not needed here. Another kind yields an empty name.
QString FieldAccessibleName(int channel, FieldId field) {
  switch (field.kind) {
    case NumericField::BandFrequency:
      return AccessibleBand(channel, field.index % kBandsPerChannel,
                            QT_TRANSLATE_NOOP("Korvel", "frequency"));
    case NumericField::BandGain:
      return AccessibleBand(channel, field.index % kBandsPerChannel,
                            QT_TRANSLATE_NOOP("Korvel", "gain"));
    case NumericField::BandQ:
      return AccessibleBand(channel, field.index % kBandsPerChannel,
                            QT_TRANSLATE_NOOP("Korvel", "Q"));
    case NumericField::HighPassFrequency:
      return AccessibleName(channel, QT_TRANSLATE_NOOP("Korvel", "high-pass frequency"));
    case NumericField::LowPassFrequency:
      return AccessibleName(channel, QT_TRANSLATE_NOOP("Korvel", "low-pass frequency"));
  }
  return {};
}

QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

// The 0 and 1 used here for crossoverTypes_ are the same that Controls uses for crossoverFields_
// and RefreshCrossoverTypes writes out as literals.
int SideIndex(CrossoverSide side) { return side == CrossoverSide::HighPass ? 0 : 1; }

}  // namespace

// Makes no controls; it only keeps what Build will need. The session, the editor and the field
// events are held by reference and must outlive the page.
ChannelPage::ChannelPage(int channel, EditingSession& session, FieldEditor& editor,
                         NumericFieldEvents& fieldEvents, QWidget* parent)
    : LazyPage(parent),
      channel_(channel),
      session_(session),
      editor_(editor),
      fieldEvents_(fieldEvents) {
  setObjectName(QString::fromStdString(CompactChannelName(channel) + "Page"));
}

// The crossover group has to come first, because CreateFileButtons puts children into it. The Show
// and Refresh calls at the end need built() to be true already: otherwise they would take their
// early exits, and ShowDefaultBands would drop the remembered refresh.
void ChannelPage::Build() {
  CreateCrossoverGroup();
  CreateEqGroup();
  CreateFileButtons();
  // A file dropped anywhere on the page, a field too (which takes dropped
  // text as typed), is the page's.
  QList<QWidget*> targets = {this};
  // Runs after the controls are made, so that findChildren, which searches nested widgets too,
  // meets the fields inside the groups. A line edit added later would not be covered.
  for (QLineEdit* field : findChildren<QLineEdit*>()) targets.append(field);
  for (QWidget* target : targets) {
    // Both lambdas read onFileDropped when they are called, so the owner may set or replace it
    // after the page is built.
    AcceptFileDrops(
        *target, [this] { return onFileDropped != nullptr; },
        [this](const std::string& path) { onFileDropped(path); });
  }
  // The defaults go in first and a remembered refresh then overwrites them. With no refresh
  // remembered, the rows stay as laid out.
  ShowDefaultBands();
  if (bandsRefreshed_) RefreshBands(*bandsRefreshed_);
  RefreshCrossoverTypes();
  RefreshCrossoverFrequencies();
  // Hands the member to a method that assigns it to that same member; a std::string keeps its
  // value under self-assignment.
  ShowMeasurementFile(measurementFileName_);
}

// Makes an edit and its spin buttons under one shared number and stores both in the slot that
// Controls picks for the field. ShowField and ShowQRule later find them there, so the slot must be
// filled before either runs.
void ChannelPage::AddNumericField(QWidget& parent, int editNumber, FieldId field, QRect rect,
                                  QPoint spin) {
  FieldControls& controls = Controls(field);
  const std::string editName = Numbered("RzEdit", editNumber);
  controls.edit = CreateControl<QLineEdit>(
      parent, {editName, ControlKind::Edit, rect, {}, ControlStyle::Field});
  // Captures copies of the channel and the field rather than this, and works the name out anew on
  // each call. The edit, the spin buttons and their arrows share it.
  const auto name = [channel = channel_, field] { return FieldAccessibleName(channel, field); };
  SetLiveText(*controls.edit, TextRole::AccessibleName, name);
  fieldEvents_.Attach(*controls.edit, field);

  const std::string spinName = Numbered("RzSpinButtons", editNumber);
  controls.spin = CreateControl<SpinButtons>(
      parent, {spinName, ControlKind::SpinButtons, {spin, kSpinButtons}});
  SetLiveText(*controls.spin, TextRole::AccessibleName, name);
  // An arrow's object name doubles as the text to translate, so renaming the arrows changes what
  // is spoken. Passing both parts in one arg call keeps a percent sign in the first from being
  // taken for a place marker.
  for (QToolButton* arrow : controls.spin->findChildren<QToolButton*>()) {
    SetLiveText(*arrow, TextRole::AccessibleName, [name, arrow] {
      return Korvel::tr("%1 %2").arg(name(), Tr(arrow->objectName().toStdString()));
    });
  }
  // The editor works out the step and returns the text to show; the edit is not read here. The
  // edit pointer is captured directly, as both controls belong to this page.
  controls.spin->onStep = [this, field, edit = controls.edit](int direction) {
    ShowNumber(*edit, editor_.Spin(field, direction));
  };
}

void ChannelPage::CreateCrossoverGroup() {
  const ChannelControlNumbers& numbers = kNumbers[channel_];
  QWidget& group = *CreateControl(*this, {{},
                                          ControlKind::GroupBox,
                                          kCrossoverGroup,
                                          QT_TRANSLATE_NOOP("Korvel", "XOver"),
                                          ControlStyle::PageGroup});
  group.setObjectName(QString::fromStdString(CompactChannelName(channel_) + "XOver"));
  // Kept for CreateFileButtons, which places the measurement buttons and the file label in this
  // group.
  crossoverGroup_ = &group;
  for (const CrossoverRow& row : kCrossoverCaptions) {
    CreateControl(group, {{},
                          ControlKind::Label,
                          {QPoint(kCrossoverCaptionX, row.y), kCrossoverCaption},
                          row.caption,
                          ControlStyle::SilverLabel});
  }
  AddNumericField(group, numbers.hpfFrequency, {NumericField::HighPassFrequency, channel_},
                  kHpfFrequency, kHpfSpin);
  AddNumericField(group, numbers.lpfFrequency, {NumericField::LowPassFrequency, channel_},
                  kLpfFrequency, kLpfSpin);

  // In SideIndex order: high-pass first, then low-pass.
  const std::array<std::pair<int, QRect>, 2> types = {
      {{numbers.hpfType, kHpfType}, {numbers.lpfType, kLpfType}}};
  for (CrossoverSide side : {CrossoverSide::HighPass, CrossoverSide::LowPass}) {
    const auto& [number, rect] = types[SideIndex(side)];
    const std::string name = Numbered("RzComboBox", number);
    auto* list =
        CreateControl<QComboBox>(group, {name, ControlKind::List, rect, {}, ControlStyle::Field});
    SetListItems(*list, [] { return ListItems(CrossoverTypeNames); });
    NameForScreenReaders(*list, channel_,
                         side == CrossoverSide::HighPass
                             ? QT_TRANSLATE_NOOP("Korvel", "high-pass type")
                             : QT_TRANSLATE_NOOP("Korvel", "low-pass type"));
    // Qt emits activated when the user picks an entry, not when code sets the index, so a refresh
    // does not write back to the session. The entry's position is passed on as the type, and
    // RefreshCrossoverTypes shows the stored type as a position, so the list order must match the
    // stored numbers.
    connect(list, &QComboBox::activated, this,
            [this, side](int type) { SetCrossoverType(session_, channel_, side, type); });
    crossoverTypes_[SideIndex(side)] = list;
  }
}

// Lays out the eight rows in a panel inside the group. Each row takes its control numbers from
// kNumbers and its band from BandIndexOf, and the row's closures carry that band index, not the
// row number, to the session.
void ChannelPage::CreateEqGroup() {
  const ChannelControlNumbers& numbers = kNumbers[channel_];
  QWidget& group = *CreateControl(*this, {{},
                                          ControlKind::GroupBox,
                                          kEqGroup,
                                          QT_TRANSLATE_NOOP("Korvel", "EQ"),
                                          ControlStyle::PageGroup});
  group.setObjectName(QString::fromStdString(CompactChannelName(channel_) + "EQ"));
  QWidget& panel = *CreateControl(group, {{}, ControlKind::Area, kEqPanel});
  CreateControls(panel, kEqHeaders);

  const std::array<const BandColumn*, 3> columns = {&numbers.frequency, &numbers.gain, &numbers.q};
  const std::array<QRect, 3> rects = {kBandFrequency, kBandGain, kBandQ};
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int y = kFirstRowY + kRowPitch * n;
    const int band = BandIndexOf(channel_, n);
    const std::string number = std::string(" ").append(std::to_string(n + 1)).append(" ");
    QWidget& label = *CreateControl(
        panel,
        {{}, ControlKind::Label, Offset(kBandNumber, 0, y), number, ControlStyle::SilverLabel});
    SetBackgroundColour(label, ToQColor(kBandColours[n]));
    // k picks the column in four parallel arrays at once: control numbers, kind, rectangle and
    // spin position.
    for (int k = 0; k < 3; ++k) {
      AddNumericField(panel, (*columns[k])[n], {kBandKinds[k], band}, Offset(rects[k], 0, y),
                      {kBandSpinX[k], y});
    }
    const std::string typeName = Numbered("RzComboBox", numbers.type[n]);
    auto* list = CreateControl<QComboBox>(
        panel, {typeName, ControlKind::List, Offset(kBandType, 0, y), {}, ControlStyle::Field});
    SetListItems(*list, [] { return ListItems(kBandTypeItems); });
    SetLiveText(*list, TextRole::AccessibleName, [channel = channel_, n] {
      return AccessibleBand(channel, n, QT_TRANSLATE_NOOP("Korvel", "type"));
    });
    // The session must take the new type first, since the two calls after it read the session:
    // ShowQRule sets the Q text and whether Q can be edited, ShowField the gain text.
    connect(list, &QComboBox::activated, this, [this, band](int type) {
      SetBandType(session_, band, type);
      ShowQRule(band);
      ShowField({NumericField::BandGain, band});
    });
    bandTypes_[n] = list;
  }
  auto* reset = CreateControl<QPushButton>(
      panel, {numbers.reset, ControlKind::Button, kResetButton,
              QT_TRANSLATE_NOOP("Korvel", "Reset"), ControlStyle::Field});
  // In a QDialog an auto-default button can be pressed by Enter typed in a field; here that would
  // reset the filters.
  reset->setAutoDefault(false);
  NameForScreenReaders(*reset, channel_, QT_TRANSLATE_NOOP("Korvel", "reset filters"));
  connect(reset, &QPushButton::clicked, this, [this] {
    if (onReset) onReset();
  });
}

// Makes the buttons from kFileButtons and keeps pointers to the two that ShowMeasurementFile
// enables and disables, along with the label for the file name. Needs crossoverGroup_ to be set.
void ChannelPage::CreateFileButtons() {
  // Pointers to the callback members, not copies: a click looks at the member as it is then, so
  // callbacks may be assigned after the page is built, and an empty one makes the click do
  // nothing.
  const std::array<std::function<void()>*, kFileButtons.size()> handlers = {
      &onImport, &onMeasurement, &onClearMeasurement, &onFit, &onMeasure};
  for (std::size_t i = 0; i < kFileButtons.size(); ++i) {
    if (i == kMeasureButton && channel_ < kFirstOutput) continue;
    const FileButton& fileButton = kFileButtons[i];
    const std::string name = CompactChannelName(channel_) + std::string(fileButton.name);
    QWidget& parent = fileButton.inCrossoverGroup ? *crossoverGroup_ : *this;
    auto* button = CreateControl<QPushButton>(
        parent, {name, ControlKind::Button, fileButton.rect, {}, ControlStyle::Field});
    SetTranslated(*button, TextRole::Caption, fileButton.caption);
    SetTranslated(*button, TextRole::ToolTip, fileButton.toolTip);
    NameForScreenReaders(*button, channel_, fileButton.accessibleName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [handler = handlers[i]] {
      if (*handler) (*handler)();
    });
    if (i == kClearButton || i == kFitButton) button->setStyleSheet(kGreyedWhenDisabled);
    if (i == kClearButton) clearMeasurement_ = button;
    if (i == kFitButton) fit_ = button;
  }
  measurementFile_ =
      CreateControl<QLabel>(*crossoverGroup_, {CompactChannelName(channel_) + "MeasurementFile",
                                               ControlKind::Label,
                                               kMeasurementFileLabel,
                                               {},
                                               ControlStyle::PageCaption,
                                               QT_TRANSLATE_NOOP("Korvel", "measurement file")});
}

// An empty name means no measurement: the label is blank, "Clear" and "Fit…" are disabled and the
// tool tips change to match.
void ChannelPage::ShowMeasurementFile(const std::string& fileName) {
  // Stored before the check, so that a page not yet built shows the name when Build calls this
  // again.
  measurementFileName_ = fileName;
  if (!built()) return;
  const QString name = QString::fromStdString(fileName);
  // Cutting in the middle keeps the start of the name and its ending with the extension; the tool
  // tip carries the full name.
  measurementFile_->setText(measurementFile_->fontMetrics().elidedText(
      name, Qt::ElideMiddle, kMeasurementFileLabel.width()));
  SetLiveText(*measurementFile_, TextRole::ToolTip, [name] {
    return name.isEmpty() ? Korvel::tr("No measurement is drawn")
                          : Korvel::tr("The measurement drawn: %1").arg(name);
  });
  clearMeasurement_->setEnabled(!fileName.empty());
  fit_->setEnabled(!fileName.empty());
  SetLiveText(*clearMeasurement_, TextRole::ToolTip, [name] {
    return name.isEmpty() ? Tr(kFileButtons[kClearButton].toolTip)
                          : Korvel::tr("Remove the measurement %1 from the graph").arg(name);
  });
}

// Finds a field's controls on this page. The channel part of a band index is dropped, so a band of
// another channel would quietly land on the same row here; callers must pass this channel's bands.
ChannelPage::FieldControls& ChannelPage::Controls(FieldId field) {
  switch (field.kind) {
    case NumericField::HighPassFrequency:
      return crossoverFields_[0];
    case NumericField::LowPassFrequency:
      return crossoverFields_[1];
    default:
      // Band kinds index bandFields_ by their enum value, so the three of them must have the
      // values 0 to 2. The crossover kinds are caught above because the array has just three rows.
      // The pointers are null until Build has run.
      return bandFields_[static_cast<int>(field.kind)][field.index % kBandsPerChannel];
  }
}

// Dereferences the edit, so the page must be built; callers check that first.
void ChannelPage::ShowField(FieldId field) {
  ShowNumber(*Controls(field).edit, FieldText(session_.settings(), field));
}

// Shows the Q text through QFieldText, not the FieldText that ShowField uses, and switches the
// edit and its spin buttons together. The page must be built.
void ChannelPage::ShowQRule(int band) {
  FieldControls& q = Controls({NumericField::BandQ, band});
  const bool enabled = QFieldEnabled(session_.settings(), band);
  ShowNumber(*q.edit, QFieldText(session_.settings(), band));
  q.edit->setEnabled(enabled);
  q.spin->setEnabled(enabled);
}

void ChannelPage::RefreshBands(bool qRule) {
  if (!built()) {
    // A true sticks: RefreshBands(true) followed by RefreshBands(false) leaves true, so the Q rule
    // is not lost. A lone false still counts as a refresh, unlike an empty optional, which leaves
    // the default rows.
    bandsRefreshed_ = bandsRefreshed_.value_or(false) || qRule;
    return;
  }
  for (NumericField kind : kBandKinds) {
    for (int n = 0; n < kBandsPerChannel; ++n) ShowField({kind, BandIndexOf(channel_, n)});
  }
  for (int n = 0; n < kBandsPerChannel; ++n) {
    ShowListIndex(*bandTypes_[n], session_.settings().bandType[BandIndexOf(channel_, n)]);
  }
  // Without the rule the Q fields keep the plain text just shown and their enabled state as it
  // was. The rule has to come after the loops above, as it overwrites the Q text.
  if (!qRule) return;
  for (int n = 0; n < kBandsPerChannel; ++n) ShowQRule(BandIndexOf(channel_, n));
}

void ChannelPage::RefreshCrossoverTypes() {
  if (!built()) return;  // shown when made
  ShowListIndex(*crossoverTypes_[0], session_.settings().hpfType[channel_]);
  ShowListIndex(*crossoverTypes_[1], session_.settings().lpfType[channel_]);
}

void ChannelPage::RefreshCrossoverFrequencies() {
  if (!built()) return;  // shown when made
  ShowField({NumericField::HighPassFrequency, channel_});
  ShowField({NumericField::LowPassFrequency, channel_});
}

// Frequency, gain and type come from the defaults, not from the session.
void ChannelPage::ShowDefaultBands() {
  if (!built()) {
    // Forgets earlier refreshes, which the reset has overtaken: after RefreshBands(true) and then
    // this call, Build shows just the default rows.
    bandsRefreshed_.reset();
    return;
  }
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int band = BandIndexOf(channel_, n);
    ShowNumber(*Controls({NumericField::BandFrequency, band}).edit, kDefaultFrequencyTexts[n]);
    ShowNumber(*Controls({NumericField::BandGain, band}).edit, kDefaultGainText);
    ShowNumber(*Controls({NumericField::BandQ, band}).edit, kDefaultQText);
    ShowListIndex(*bandTypes_[n], 0);
    // Comes last, so the Q field's final text and enabled state follow the session's settings; the
    // session should be reset before this is called.
    ShowQRule(band);
  }
}

// On a page not yet built this only makes sure that Build will refresh the bands, keeping a Q rule
// already asked for. On a built one it shows the texts carried by the drag and leaves Q and type
// alone. The band must belong to this channel.
void ChannelPage::ShowDraggedBand(const DraggedBand& dragged) {
  if (!built()) {
    // The session holds what was dragged.
    bandsRefreshed_ = bandsRefreshed_.value_or(false);
    return;
  }
  ShowNumber(*Controls({NumericField::BandFrequency, dragged.band}).edit, dragged.frequencyText);
  ShowNumber(*Controls({NumericField::BandGain, dragged.band}).edit, dragged.gainText);
}

}  // namespace korvel
