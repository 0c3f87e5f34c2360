/*
 * Lays out one row of buttons per channel from constant tables and connects their clicks. Mute and
 * polarity go to the editing session, which returns the new state to be shown on the button; the
 * other functions are passed on through onOpenEditor. Buttons are not stored but found again by
 * their object name, which the tables give by channel and function. The same two display methods
 * serve a single click and a whole set of settings.
 */
#include "ui/main_window/channel_strip.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "editing/editing_session.h"
#include "model/value_lists.h"
#include "ui/kit/control_styles.h"
#include "ui/kit/form_layout.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

constexpr int kFunctionCount = 8;
constexpr int kButtonHeight = 22;

constexpr char kPolarityCaption[] = QT_TRANSLATE_NOOP("Korvel", "Pol+");

// Each entry names its function, so the position in the row and the order of StripFunction need
// not agree.
struct StripButton {
  StripFunction function;
  int x;  // in an output row
  int width;
  std::string_view caption;
};

// An output row from left to right; an input row has no "Mixer" and no
// "Limiter" and sits 427 pixels further left.
constexpr std::array<StripButton, kFunctionCount> kOutputRow = {{
    {StripFunction::Mixer, 492, 40, QT_TRANSLATE_NOOP("Korvel", "Mixer")},
    {StripFunction::Mute, 535, 40, QT_TRANSLATE_NOOP("Korvel", "Mute")},
    {StripFunction::Polarity, 578, 40, kPolarityCaption},
    {StripFunction::Gain, 621, 40, QT_TRANSLATE_NOOP("Korvel", "Gain")},
    {StripFunction::Delay, 664, 50, QT_TRANSLATE_NOOP("Korvel", "Delay")},
    {StripFunction::Eq, 717, 40, QT_TRANSLATE_NOOP("Korvel", "EQ")},
    {StripFunction::XOver, 760, 50, QT_TRANSLATE_NOOP("Korvel", "XOver")},
    {StripFunction::Limiter, 813, 50, QT_TRANSLATE_NOOP("Korvel", "Limiter")},
}};
// Added to the x of an output button: "Mute" at 535 stands at 108 in an input row.
constexpr int kInputRowShift = -427;

// One channel's row: y is the top of its buttons, while the label carries its own position.
struct StripRow {
  int y;
  ControlSpec label;
  // The form names by StripFunction; empty where the row has no such button.
  std::array<std::string_view, kFunctionCount> buttons;
};

// Only the starting size, as the constructor fits each label to its text.
constexpr QSize kLabelSize{78, 15};
// The output labels start at x = 870, just right of the last button, which ends at 813 + 50 = 863.
constexpr ControlSpec RowLabel(std::string_view name, int x, int y, std::string_view caption) {
  return {
      name, ControlKind::Label, {QPoint(x, y), kLabelSize}, caption, ControlStyle::ChannelLabel};
}

// By ChannelIndex. Out 4's row is shown only with Out 4.
constexpr std::array<StripRow, kChannelCount> kRows = {{
    {21,
     RowLabel("StripLabelIn1", 30, 25, QT_TRANSLATE_NOOP("Korvel", "------In 1------")),
     {"", "RzButton20", "RzButton22", "RzButton21", "RzButton23", "RzButton24", "RzButton25", ""}},
    {101,
     RowLabel("StripLabelIn2", 30, 104, QT_TRANSLATE_NOOP("Korvel", "------In 2------")),
     {"", "RzButton33", "RzButton34", "RzButton35", "RzButton36", "RzButton37", "RzButton38", ""}},
    {21,
     RowLabel("StripLabelOut1", 870, 25, QT_TRANSLATE_NOOP("Korvel", "----Out 1------")),
     {"RzButton26", "RzButton27", "RzButton29", "RzButton28", "RzButton30", "RzButton31",
      "RzButton32", "RzButton271"}},
    {61,
     RowLabel("StripLabelOut2", 870, 65, QT_TRANSLATE_NOOP("Korvel", "----Out 2------")),
     {"RzButton39", "RzButton40", "RzButton41", "RzButton42", "RzButton43", "RzButton44",
      "RzButton45", "RzButton46"}},
    {101,
     RowLabel("StripLabelOut3", 870, 105, QT_TRANSLATE_NOOP("Korvel", "----Out 3------")),
     {"RzButton87", "RzButton88", "RzButton89", "RzButton90", "RzButton91", "RzButton92",
      "RzButton93", "RzButton94"}},
    {141,
     RowLabel("StripLabelOut4", 870, 145, QT_TRANSLATE_NOOP("Korvel", "----Out 4------")),
     {"RzButton95", "RzButton96", "RzButton97", "RzButton98", "RzButton99", "RzButton100",
      "RzButton101", "RzButton102"}},
}};
// An index into kRows and the same number as the channel, so it has to follow any change in the
// order of the rows.
constexpr int kOut4 = 5;

// Indexed by the value of StripFunction, as are kFunctionTips and the names in StripRow: an entry
// added to the enum needs its place in all three tables. These words are spoken in full where the
// caption is short, "Crossover" for "XOver".
constexpr std::array<std::string_view, kFunctionCount> kSpokenFunctions = {
    QT_TRANSLATE_NOOP("Korvel", "Mixer"),     QT_TRANSLATE_NOOP("Korvel", "Mute"),
    QT_TRANSLATE_NOOP("Korvel", "Polarity"),  QT_TRANSLATE_NOOP("Korvel", "Gain"),
    QT_TRANSLATE_NOOP("Korvel", "Delay"),     QT_TRANSLATE_NOOP("Korvel", "EQ"),
    QT_TRANSLATE_NOOP("Korvel", "Crossover"), QT_TRANSLATE_NOOP("Korvel", "Limiter")};
// What a button does, after its channel's name: "Out 1: open the EQ page".
constexpr std::array<std::string_view, kFunctionCount> kFunctionTips = {
    QT_TRANSLATE_NOOP("Korvel", "open the Mixer page"),
    QT_TRANSLATE_NOOP("Korvel", "mute"),
    QT_TRANSLATE_NOOP("Korvel", "invert the polarity"),
    QT_TRANSLATE_NOOP("Korvel", "open the Gain page"),
    QT_TRANSLATE_NOOP("Korvel", "open the Delay page"),
    QT_TRANSLATE_NOOP("Korvel", "open the EQ page"),
    QT_TRANSLATE_NOOP("Korvel", "open the crossover"),
    QT_TRANSLATE_NOOP("Korvel", "open the Limiters page")};

// The button must exist in that row. The input channels have an empty name for the mixer and the
// limiter, so those two may be asked for on output channels only.
QPushButton& Button(QWidget& panel, int channel, StripFunction function) {
  return Control<QPushButton>(panel, kRows[channel].buttons[static_cast<int>(function)]);
}

}  // namespace

// The click handlers hold this object's address, so the strip must stay where it was built for as
// long as the panel can send clicks.
ChannelStrip::ChannelStrip(QWidget& routingPanel, EditingSession& session)
    : panel_(routingPanel), session_(session) {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const StripRow& row = kRows[channel];
    QWidget& label = *CreateControl(panel_, row.label);
    // Sized to its text, as the row's dashes were counted for.
    KeepShown(label, "size", [&label] { label.adjustSize(); });
    // Out 4's row is created like the others but starts hidden, so ShowOut4 has only to switch its
    // visibility.
    label.setVisible(channel != kOut4);
    const int shift = IsOutputChannel(channel) ? 0 : kInputRowShift;
    for (const StripButton& place : kOutputRow) {
      const std::string_view name = row.buttons[static_cast<int>(place.function)];
      // An empty name leaves the button out, which gives input rows six buttons and output rows
      // eight.
      if (name.empty()) continue;
      QPushButton& button =
          *CreateControl<QPushButton>(panel_, {name,
                                               ControlKind::Button,
                                               {place.x + shift, row.y, place.width, kButtonHeight},
                                               place.caption,
                                               ControlStyle::StripButton});
      const int function = static_cast<int>(place.function);
      // The channel and the function are captured by value because the text is built again at each
      // language change, long after the loop has ended. For channel 2 and the EQ it gives "Out 1
      // EQ" in English.
      SetLiveText(button, TextRole::AccessibleName, [channel, function] {
        return Korvel::tr("%1 %2").arg(ChannelName(channel), Tr(kSpokenFunctions[function]));
      });
      SetLiveText(button, TextRole::ToolTip, [channel, function] {
        return Korvel::tr("%1: %2").arg(ChannelName(channel), Tr(kFunctionTips[function]));
      });
      button.setVisible(channel != kOut4);
      QObject::connect(&button, &QPushButton::clicked, &panel_,
                       [this, channel, function = place.function] {
                         if (function == StripFunction::Mute) {
                           // The button shows the state returned by the session rather than one
                           // worked out here, so the two cannot drift apart on a click.
                           ShowMute(channel, session_.ToggleMute(channel));
                         } else if (function == StripFunction::Polarity) {
                           ShowPolarity(channel, session_.TogglePolarity(channel));
                         } else if (onOpenEditor) {
                           onOpenEditor(function, channel);
                         }
                       });
    }
  }
}

void ChannelStrip::ShowOut4(bool shown) {
  const StripRow& row = kRows[kOut4];
  Control<QWidget>(panel_, row.label.objectName).setVisible(shown);
  // Every name in Out 4's row is filled in, so no lookup runs with an empty one. A row with gaps
  // would need the test the constructor makes.
  for (std::string_view name : row.buttons) Control<QWidget>(panel_, name).setVisible(shown);
}

// Changes only the look of the buttons and does not touch the session, so it can follow any load
// of settings without toggling anything.
void ChannelStrip::ShowMuteAndPolarity(const DspSettings& settings) {
  for (int channel = 0; channel < kChannelCount; ++channel)
    ShowMute(channel, settings.mute[channel]);
  for (int channel = 0; channel < kChannelCount; ++channel) {
    ShowPolarity(channel, settings.polarity[channel]);
  }
}

void ChannelStrip::ShowMute(int channel, int mute) {
  // Only 1 is muted: any other byte an image brings shows unmuted.
  SetBackgroundColour(Button(panel_, channel, StripFunction::Mute),
                      mute == 1 ? kMuteOnColour : kStripColour);
}

// Any value but 0 shows as inverted, unlike mute, where only 1 counts. The caption is set as a
// live text, so a language change repeats the current state and not the one the button was created
// with.
void ChannelStrip::ShowPolarity(int channel, int polarity) {
  SetTranslated(Button(panel_, channel, StripFunction::Polarity), TextRole::Caption,
                polarity != 0 ? QT_TRANSLATE_NOOP("Korvel", "Pol-") : kPolarityCaption);
}

}  // namespace korvel
