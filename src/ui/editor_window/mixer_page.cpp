/*
 * Shows one routing list per output and keeps it in step with the session's mixSource. Build()
 * makes the lists when LazyPage asks and ends with Refresh(), which turns each mixSource into a
 * list position. A user's pick goes the other way, to SetRouting(). Out 4 has its own items and
 * its own numbering, so both the texts and the positions depend on the output.
 */
#include "ui/editor_window/mixer_page.h"

#include <QComboBox>
#include <string_view>

#include "editing/editing_session.h"
#include "model/value_lists.h"
#include "ui/editor_window/editor_page_layout.h"
#include "ui/kit/list_refresh.h"
#include "ui/kit/translation.h"

namespace korvel {

namespace {

struct MixerColumn {
  std::string_view group;
  std::string_view list;
  int x;
};

// "MixerOut4" is also the name the constructor gives LazyPage, whose ShowOut4() finds the group by
// it; change both together.
constexpr std::array<MixerColumn, kOutputCount> kColumns = {{{"MixerOut1", "RzComboBox3", 8},
                                                             {"MixerOut2", "RzComboBox4", 128},
                                                             {"MixerOut3", "RzComboBox5", 248},
                                                             {"MixerOut4", "RzComboBox6", 368}}};
constexpr int kGroupWidth = 105;
constexpr QRect kList{9, 35, 86, 22};
constexpr int kOut4 = kOutputCount - 1;

// Out 1 .. Out 3 list mixSource 1..3; Out 4 lists every mixSource 0..3.
constexpr std::array<std::string_view, 3> kRoutingItems = {
    QT_TRANSLATE_NOOP("Korvel", "In 1"), QT_TRANSLATE_NOOP("Korvel", "In 2"),
    QT_TRANSLATE_NOOP("Korvel", "In 1+ In 2")};
// Out 4's list, by mixSource.
constexpr std::array<std::string_view, 4> kOut4RoutingItems = {
    QT_TRANSLATE_NOOP("Korvel", "OFF"), QT_TRANSLATE_NOOP("Korvel", "A"),
    QT_TRANSLATE_NOOP("Korvel", "B"), QT_TRANSLATE_NOOP("Korvel", "A+B")};
// Out 4's position is its mixSource, so a source added to MixSourceNames must get an item here
// too.
static_assert(kOut4RoutingItems.size() == MixSourceNames.size());

// The list position of a mixSource, and back.
int RoutingItem(int output, int mixSource) { return output == kOut4 ? mixSource : mixSource - 1; }

}  // namespace

MixerPage::MixerPage(EditingSession& session, QWidget* parent)
    : LazyPage(parent, "MixerOut4"), session_(session) {
  setObjectName("MixerPage");
}

void MixerPage::Build() {
  for (int output = 0; output < kOutputCount; ++output) {
    const MixerColumn& column = kColumns[output];
    const int channel = OutputToChannel(output);
    QWidget& group = CreateChannelGroup(
        *this, column.group, channel, {column.x, kEditorGroupTop, kGroupWidth, kEditorGroupHeight});
    group.setVisible(output != kOut4 || out4Shown());
    auto* list = CreateControl<QComboBox>(
        group, {column.list, ControlKind::List, kList, {}, ControlStyle::Field});
    SetListItems(*list, [output] {
      return output == kOut4 ? ListItems(kOut4RoutingItems) : ListItems(kRoutingItems);
    });
    NameForScreenReaders(*list, channel, QT_TRANSLATE_NOOP("Korvel", "routing"));
    // The list position is passed on as it is: "In 1" on Out 1 sends 0, while Out 4's "A" sends 1.
    connect(list, &QComboBox::activated, this,
            [this, output](int item) { session_.SetRouting(output, item); });
    lists_[output] = list;
  }
  Refresh();
}

void MixerPage::Refresh() {
  if (!built()) return;  // shown when made
  for (int output = 0; output < kOutputCount; ++output) {
    // Out 2 with mixSource 3 shows item 2, "In 1+ In 2"; Out 4 with 3 shows item 3, "A+B".
    ShowListIndex(*lists_[output], RoutingItem(output, session_.settings().mixSource[output]));
  }
}

}  // namespace korvel
