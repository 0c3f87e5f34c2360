/*
 * Switches Out 4 on and off in the program's windows and checks what follows in widgets, pixels
 * and settings. One test runs unconnected: it notes the starting state, shows Out 4, hides it
 * again and expects the starting height and plot back. The other connects first, edits Out 4
 * through its controls, and compares the local settings with the simulated processor's once
 * simulated time has run.
 */
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>

#include "eq/graph/graph_colours.h"
#include "ui/every_page.h"
#include "ui/main_window/routing_diagram.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

Rgb ToRgb(QColor colour) { return {colour.red(), colour.green(), colour.blue()}; }

constexpr Rgb kOut4Red{255, 0, 0};
constexpr Rgb kRoutingBackground{105, 139, 176};

// Out 4's strip row: the label, then Mixer, Mute, Pol, Gain, Delay, EQ,
// XOver, Limiter.
constexpr std::array<const char*, 9> kOut4Row = {"StripLabelOut4", "RzButton95",  "RzButton96",
                                                 "RzButton97",     "RzButton98",  "RzButton99",
                                                 "RzButton100",    "RzButton101", "RzButton102"};
constexpr std::array<const char*, 4> kOut4Columns = {"MixerOut4", "GainPageOut4", "DelayPageOut4",
                                                     "LimiterOut4"};
// Tabs count from 0; tab 8, just before, is Out 3's and takes over when this one is hidden.
constexpr int kOut4Tab = 9;

class Out4Test : public WindowsRig {
 protected:
  // Shown once its window is: on the editor's pages, not hidden by the page.
  bool Shown(const char* name) { return !Find(name).isHidden(); }
  QTabWidget& Pages() { return Find<QTabWidget>("PageControl"); }
  Rgb DiagramAt(int x, int y) {
    return ToRgb(windows.main().routingDiagram().picture().pixelColor(x, y));
  }
  QStringList Entries(const char* list) {
    QStringList entries;
    auto& box = Find<QComboBox>(list);
    for (int i = 0; i < box.count(); ++i) entries << box.itemText(i);
    return entries;
  }
  void Choose(const char* list, int item) {
    auto& box = Find<QComboBox>(list);
    // Qt does not emit activated from setCurrentIndex, so a handler listening for it would miss
    // the choice without the emit below.
    box.setCurrentIndex(item);
    emit box.activated(item);  // as a user's choice
  }
};

TEST_F(Out4Test, TheBoxShowsOut4EverywhereTheOtherOutputsAreAndTheWindowGrows) {
  ShowEveryPage(windows.editor(), session);
  auto& box = Find<QCheckBox>("CheckBoxOut4");
  EXPECT_EQ(box.text(), "Out 4");
  EXPECT_FALSE(box.isChecked()) << "off by default";
  EXPECT_GE(box.x(), 678) << "right of the edit history's controls";
  EXPECT_FALSE(box.toolTip().isEmpty());
  // Taken before the first click, so that the growth of 40 and the later return are measured
  // against the same state.
  const int height = windows.main().height();
  const int deviceLoadY = Find("RzButton104").y();
  const QImage plotBefore = windows.main().graphPanel().renderer().Plot();

  Click("CheckBoxOut4");
  EXPECT_TRUE(windows.session().out4Shown());
  for (const char* name : kOut4Row) EXPECT_TRUE(Find(name).isVisible()) << name;
  EXPECT_EQ(Find("RzButton98").geometry(), QRect(621, 141, 40, 22)) << "below Out 3's Gain";
  EXPECT_TRUE(Find<QCheckBox>("CheckBox12").isVisible());
  EXPECT_TRUE(Find<QCheckBox>("CheckBox12").isChecked());
  EXPECT_EQ(Find("LegendPanel12").x(), 776);
  EXPECT_EQ(windows.main().height(), height + 40);
  EXPECT_EQ(Find("RzButton104").y(), deviceLoadY + 40) << "the lower groups move down";
  EXPECT_EQ(Find("FrameLineTop").y(), 176);
  EXPECT_EQ(Entries("CopyOutputSource"), (QStringList{"Out 1", "Out 2", "Out 3", "Out 4"}));
  EXPECT_EQ(Entries("CopyOutputDestination").size(), 4);
  // Out 4's flat curve, drawn last, and its line from In 1 below Out 3's.
  EXPECT_EQ(ToRgb(PlotPixel(500, 86)), kOut4Red);
  EXPECT_EQ(windows.main().routingDiagram().height(), 161);
  // The middle of a line lies halfway between the heights of its ends: (144 + 24) / 2 = 84 for In
  // 1 to Out 4, and (144 + 104) / 2 = 124 once Out 4 takes In 2.
  EXPECT_EQ(DiagramAt(69, (144 + 24) / 2), kOut4Red);
  EXPECT_TRUE(Pages().isTabVisible(kOut4Tab));
  EXPECT_TRUE(Pages().isTabEnabled(kOut4Tab));
  EXPECT_EQ(Pages().tabText(kOut4Tab), "Out 4");
  for (const char* column : kOut4Columns) EXPECT_TRUE(Shown(column)) << column;

  // The legend's box hides the curve as the others do.
  Click("CheckBox12");
  // Index 5 is Out 4 among the channels. With its curve gone, the same pixel shows channel 4's,
  // which lay beneath it.
  EXPECT_FALSE(windows.session().graph().visible[5]);
  EXPECT_EQ(ToRgb(PlotPixel(500, 86)), kChannelColours[4]);

  Click("CheckBoxOut4");
  for (const char* name : kOut4Row) EXPECT_FALSE(Find(name).isVisible()) << name;
  EXPECT_FALSE(Find("CheckBox12").isVisible());
  EXPECT_EQ(windows.main().height(), height);
  EXPECT_EQ(Find("RzButton104").y(), deviceLoadY);
  EXPECT_EQ(Entries("CopyOutputSource"), (QStringList{"Out 1", "Out 2", "Out 3"}));
  EXPECT_EQ(windows.main().graphPanel().renderer().Plot(), plotBefore);
  EXPECT_EQ(windows.main().routingDiagram().height(), 121);
  EXPECT_FALSE(Pages().isTabVisible(kOut4Tab));
  EXPECT_FALSE(Pages().isTabEnabled(kOut4Tab));
  for (const char* column : kOut4Columns) EXPECT_FALSE(Shown(column)) << column;
}

TEST_F(Out4Test, Out4EditedThroughTheWindowsReachesTheProcessor) {
  ASSERT_TRUE(ConnectToProcessor());
  Click("CheckBoxOut4");
  EXPECT_TRUE(NothingRaised()) << "showing sends nothing";

  Click("RzButton98");  // Out 4 Gain
  auto& gain = Find<QSlider>("RzTrackBar11");
  ASSERT_TRUE(gain.isVisible());
  // The End key moves a slider to its maximum, here index 240, which the label gives as 12.0 dB.
  QTest::keyClick(&gain, Qt::Key_End);
  EXPECT_EQ(settings.gainIndex[5], 240);
  EXPECT_EQ(Find<QLabel>("AALabel30").text(), "12.0 dB");
  Click("RzButton96");  // Out 4 Mute
  Click("RzButton95");  // Out 4 Mixer
  ASSERT_TRUE(Find("RzComboBox6").isVisible());
  Choose("RzComboBox6", 2);  // "B"
  // Gain and mute hold Out 4 at index 5 and Out 1 at 2, but mixSource and limiterThreshold hold
  // Out 4 at 3.
  EXPECT_EQ(settings.mixSource[3], 2);
  EXPECT_EQ(DiagramAt(69, (144 + 104) / 2), kOut4Red) << "Out 4 from In 2";
  // The old line from In 1 must be gone, not merely joined by the new one.
  EXPECT_EQ(DiagramAt(69, (144 + 24) / 2), kRoutingBackground);
  Click("RzButton102");  // Out 4 Limiter
  ASSERT_TRUE(Find("RzComboBox47").isVisible());
  Choose("RzComboBox47", 5);
  Click("RzButton100");  // Out 4 EQ
  EXPECT_EQ(Pages().currentIndex(), kOut4Tab);
  EXPECT_EQ(Find<QLabel>("AALabel56").text(), "Out 4");
  // The link runs on simulated time, so the edits are given two seconds of it before the
  // processor's own copy is checked.
  clock.AdvanceBy(2s);
  EXPECT_EQ(engine.settings().gainIndex[5], 240);
  EXPECT_EQ(engine.settings().mute[5], 1);
  EXPECT_EQ(engine.settings().mixSource[3], 2);
  EXPECT_EQ(engine.settings().limiterThreshold[3], 5);
  EXPECT_EQ(settings, engine.settings());

  // Out 1 copied onto Out 4 through the copy lists.
  dialogs.answerYes = true;
  // Entry 3 is Out 4, counting from 0; the source list is left standing at Out 1.
  Find<QComboBox>("CopyOutputDestination").setCurrentIndex(3);
  Click("CopyOutputOk");
  clock.AdvanceBy(1s);
  EXPECT_EQ(engine.settings().gainIndex[5], engine.settings().gainIndex[2]);
  // The mute was set to 1 above, so 0 here shows that the copy took the mute along with the gain.
  EXPECT_EQ(engine.settings().mute[5], 0);
  EXPECT_EQ(settings, engine.settings());

  // Hidden while its page is shown, Out 3's takes its place.
  Click("CheckBoxOut4");
  EXPECT_EQ(Pages().currentIndex(), kOut4Tab - 1);
  EXPECT_EQ(Find<QLabel>("AALabel56").text(), "Out 3");
}

}  // namespace
}  // namespace korvel
