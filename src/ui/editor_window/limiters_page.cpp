/*
 * Builds a grid of lists, a column per output and a row per limiter field, from the tables below.
 * Data goes two ways: a pick in a list goes to the session through SetLimiter(), and Refresh()
 * puts the session's settings back into the lists. List positions are the stored values
 * themselves, so neither way converts anything. Until LazyPage has called Build() there are no
 * lists, and Refresh() leaves the page alone.
 */
#include "ui/editor_window/limiters_page.h"

#include <QComboBox>
#include <string_view>

#include "editing/editing_session.h"
#include "model/value_lists.h"
#include "ui/editor_window/editor_page_layout.h"
#include "ui/kit/list_refresh.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

struct LimiterColumn {
  std::string_view group;
  // Threshold, attack, release, ratio.
  std::array<std::string_view, 4> lists;
  int x;
};

// The last group's name is also given to LazyPage in the constructor, whose ShowOut4() finds the
// group by it, so the two must agree. Columns step by 152 (72, 224, 376, 528), which leaves 15
// between groups 137 wide.
constexpr std::array<LimiterColumn, kOutputCount> kColumns = {{
    {"LimiterOut1", {"RzComboBox59", "RzComboBox58", "RzComboBox57", "RzComboBox53"}, 72},
    {"LimiterOut2", {"RzComboBox56", "RzComboBox55", "RzComboBox50", "RzComboBox46"}, 224},
    {"LimiterOut3", {"RzComboBox51", "RzComboBox54", "RzComboBox49", "RzComboBox45"}, 376},
    {"LimiterOut4", {"RzComboBox47", "RzComboBox52", "RzComboBox48", "RzComboBox44"}, 528},
}};
constexpr int kGroupWidth = 137;
constexpr int kOut4 = kOutputCount - 1;

struct LimiterRow {
  LimiterField field;
  std::string_view caption;
  int captionY;
  int listY;
  std::string_view accessible;
};

// The order is shared: a row's index picks its list in LimiterColumn::lists and its value in
// Refresh(), so moving a row means moving both. captionY is counted from the page and listY from
// the group.
constexpr std::array<LimiterRow, 4> kRows = {{
    {LimiterField::Threshold, QT_TRANSLATE_NOOP("Korvel", "Threshold"), 51, 40,
     QT_TRANSLATE_NOOP("Korvel", "limiter threshold")},
    {LimiterField::Attack, QT_TRANSLATE_NOOP("Korvel", "Attack"), 90, 79,
     QT_TRANSLATE_NOOP("Korvel", "limiter attack")},
    {LimiterField::Release, QT_TRANSLATE_NOOP("Korvel", "Release"), 130, 119,
     QT_TRANSLATE_NOOP("Korvel", "limiter release")},
    {LimiterField::Ratio, QT_TRANSLATE_NOOP("Korvel", "Ratio"), 170, 159,
     QT_TRANSLATE_NOOP("Korvel", "limiter ratio")},
}};
constexpr int kRatioRow = 3;

// Each item's position is the index its text was made from, and that position is what SetLimiter()
// receives.
QStringList Items(LimiterField field) {
  QStringList items;
  switch (field) {
    case LimiterField::Threshold:
      for (int i = 0; i < kLimiterThresholdCount; ++i) {
        items << QString::fromStdString(LimiterThresholdText(i));
      }
      break;
    case LimiterField::Attack:
      for (int i = 0; i < kLimiterAttackCount; ++i) {
        items << QString::fromStdString(LimiterAttackText(i));
      }
      break;
    case LimiterField::Release:
      return ListItems(LimiterReleaseNames);
    case LimiterField::Ratio:
      return ListItems(LimiterRatioNames);
  }
  return items;
}

}  // namespace

LimitersPage::LimitersPage(EditingSession& session, QWidget* parent)
    : LazyPage(parent, "LimiterOut4"), session_(session) {
  setObjectName("LimitersPage");
}

void LimitersPage::Build() {
  for (int row = 0; row < kFields; ++row) {
    QWidget* caption = CreateControl(*this, {{},
                                             ControlKind::Label,
                                             {8, kRows[row].captionY, 62, 16},
                                             kRows[row].caption,
                                             ControlStyle::PageCaption});
    // The ratio row is made and refreshed like the others and only kept from view, so lists_ has
    // no empty slots when Refresh() goes through it.
    caption->setVisible(row != kRatioRow);
  }
  for (int output = 0; output < kOutputCount; ++output) {
    const LimiterColumn& column = kColumns[output];
    const int channel = OutputToChannel(output);
    QWidget& group = CreateChannelGroup(
        *this, column.group, channel, {column.x, kEditorGroupTop, kGroupWidth, kEditorGroupHeight});
    group.setVisible(output != kOut4 || out4Shown());
    for (int row = 0; row < kFields; ++row) {
      const LimiterRow& line = kRows[row];
      auto* list = CreateControl<QComboBox>(group, {column.lists[row],
                                                    ControlKind::List,
                                                    {19, line.listY, 100, 22},
                                                    {},
                                                    ControlStyle::Field});
      SetListItems(*list, [field = line.field] { return Items(field); });
      list->setVisible(row != kRatioRow);
      NameForScreenReaders(*list, channel, line.accessible);
      // activated comes only from the user's choice, not from an index set in code, so Refresh()
      // does not send values back to the session.
      connect(list, &QComboBox::activated, this, [this, output, field = line.field](int item) {
        session_.SetLimiter(output, field, item);
      });
      lists_[output][row] = list;
    }
  }
  Refresh();
}

void LimitersPage::Refresh() {
  if (!built()) return;  // shown when made
  const DspSettings& settings = session_.settings();
  for (int output = 0; output < kOutputCount; ++output) {
    const std::array<int, kFields> values = {
        settings.limiterThreshold[output], settings.limiterAttack[output],
        settings.limiterRelease[output], settings.limiterRatio[output]};
    for (int row = 0; row < kFields; ++row) ShowListIndex(*lists_[output][row], values[row]);
  }
}

}  // namespace korvel
