/*
 * Works the main window as a user would and checks its colours, captions, tooltips, focus, plot
 * and routing diagram against the settings. A click changes the model and the views at once; with
 * a link, the change then waits in the send queue and reaches the simulated processor only as the
 * test advances the clock. Tests therefore move the clock before they read `engine.settings()`.
 * Without a link only the model changes. The last test builds a window by itself, at twice the
 * resolution.
 */
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <set>

#include "editing/recording_view.h"
#include "eq/graph/graph_colours.h"
#include "ui/every_page.h"
#include "ui/kit/wait_boxes.h"
#include "ui/main_window/channel_strip.h"
#include "ui/main_window/routing_diagram.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

Rgb ToRgb(QColor colour) { return {colour.red(), colour.green(), colour.blue()}; }

// The colour a control shows in its middle.
Rgb ShownColour(QWidget& widget) {
  // grab() renders the widget even while it is hidden. The result is the face's colour only as
  // long as no letter of the caption covers the middle pixel.
  return ToRgb(widget.grab().toImage().pixelColor(widget.width() / 2, widget.height() / 2));
}

constexpr Rgb kGrey{95, 95, 95};
// Shared by a muted channel's button and the lamp while there is no link.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kRoutingBackground{105, 139, 176};
constexpr Rgb kOut1Blue{46, 121, 255};
constexpr Rgb kOut2Aqua{0, 255, 255};
constexpr Rgb kOut3Magenta{255, 0, 255};

class MainWindowTest : public WindowsRig {
 protected:
  // Reads the diagram's own picture, so a test sees what was drawn whether or not the widget has
  // been painted.
  Rgb DiagramAt(int x, int y) {
    return ToRgb(windows.main().routingDiagram().picture().pixelColor(x, y));
  }
  // Midway along the line from the output's end at (118, fromY) to the
  // input's end at (20, toY).
  Rgb DiagramMidway(int fromY, int toY) { return DiagramAt(69, (fromY + toY) / 2); }
};

TEST_F(MainWindowTest, StartsDisconnectedShowingAllWithTheDefaultRouting) {
  MainWindow& main = windows.main();
  EXPECT_EQ(main.windowTitle(), "Korvel PC Controller V4.3.1_D");
  EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
  // Equal limits leave no size to drag to.
  EXPECT_EQ(main.minimumSize(), main.maximumSize()) << "fixed size";
  EXPECT_FALSE(windows.editor().isVisible());

  EXPECT_EQ(ShownColour(Find("AALabel43")), kRed);
  // The caption names the present state, in step with the red lamp.
  EXPECT_EQ(Find<QPushButton>("RzButton1").text(), "Disconnect");
  // The trailing space belongs to the startup text; after the editor has been closed the label
  // reads "show all" without it.
  EXPECT_EQ(Find<QLabel>("AALabel56").text(), "show all ");
  for (const char* box : {"CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11"}) {
    EXPECT_TRUE(Find<QCheckBox>(box).isChecked()) << box;
    EXPECT_TRUE(Find<QCheckBox>(box).isVisible()) << box;
    EXPECT_TRUE(Find<QCheckBox>(box).isEnabled()) << box;
  }
  EXPECT_FALSE(Find<QCheckBox>("CheckBox12").isChecked());
  EXPECT_FALSE(Find<QCheckBox>("CheckBox12").isVisible());
  EXPECT_FALSE(Find("RzButton96").isVisible()) << "Out 4's strip row is never shown";

  // The startup line along 0 dB, nothing else drawn yet.
  EXPECT_EQ(ToRgb(PlotPixel(500, 86)), kStartupLine);
  EXPECT_EQ(ToRgb(PlotPixel(500, 100)), kPlotBackground);
  // Three lines from In 1 (20, 24) to Out 1 (118, 24), Out 2 (118, 63), Out 3 (118, 104).
  EXPECT_EQ(DiagramMidway(24, 24), kOut1Blue);
  // Halfway between rows 63 and 24 is row 43, at column 69. The three lines fan out from one end,
  // so their midpoints lie well apart.
  EXPECT_EQ(DiagramMidway(63, 24), kOut2Aqua);
  EXPECT_EQ(DiagramMidway(104, 24), kOut3Magenta);
  // This spot lies on the level line from In 2 to Out 3, which the default routing leaves out.
  EXPECT_EQ(DiagramAt(69, 104), kRoutingBackground) << "nothing from In 2";

  EXPECT_EQ(Find<QComboBox>("RzComboBox84").currentText(), "Pre1:");
  EXPECT_EQ(Find<QComboBox>("RzComboBox84").count(), 20);
  // Empty until a link brings the processor's preset names.
  EXPECT_EQ(Find<QComboBox>("RzComboBox85").count(), 0);
  EXPECT_EQ(Find<QLineEdit>("edt1").maxLength(), 19);
  EXPECT_EQ(Find<QComboBox>("CopyOutputDestination").currentText(), "Out 1");
}

TEST_F(MainWindowTest, EveryStripControlHasASpokenName) {
  EXPECT_EQ(Find("RzButton20").accessibleName(), "In 1 Mute");
  EXPECT_EQ(Find("RzButton41").accessibleName(), "Out 2 Polarity");
  EXPECT_EQ(Find("RzButton93").accessibleName(), "Out 3 Crossover");
  EXPECT_EQ(Find("CheckBox9").accessibleName(), "Show Out 1");
  EXPECT_EQ(Find("RzComboBox85").accessibleName(), "Active preset");
  for (QWidget* widget : windows.main().findChildren<QWidget*>()) {
    const bool operated = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                          qobject_cast<QComboBox*>(widget) != nullptr ||
                          qobject_cast<QLineEdit*>(widget) != nullptr;
    if (!operated || widget->objectName().isEmpty()) continue;  // parts of a control
    // The search from the main window also turns up the editor's controls, which are not meant
    // here.
    if (windows.editor().isAncestorOf(widget)) continue;
    // A push button may go by its caption, except where the object name starts with RzButton2, as
    // RzButton20 does: "Mute" alone would not tell which channel it mutes.
    const bool named = !widget->accessibleName().isEmpty() ||
                       (qobject_cast<QPushButton*>(widget) != nullptr &&
                        !static_cast<QPushButton*>(widget)->text().isEmpty() &&
                        !widget->objectName().startsWith("RzButton2"));
    EXPECT_TRUE(named) << widget->objectName().toStdString();
  }
}

// A pointer resting on any control that acts says what it does, in both
// windows; the lamp says whether the processor is linked.
TEST_F(MainWindowTest, EveryControlThatActsHasATooltip) {
  EXPECT_EQ(Find("RzButton31").toolTip(), "Out 1: open the EQ page");
  EXPECT_EQ(Find("RzButton20").toolTip(), "In 1: mute");
  EXPECT_EQ(Find("AALabel43").toolTip(), "Not linked");
  // Opens the pages first, so that their controls exist and are found below.
  ShowEveryPage(windows.editor(), session);
  for (QWidget* window :
       {static_cast<QWidget*>(&windows.main()), static_cast<QWidget*>(&windows.editor())}) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      const bool acts = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                        qobject_cast<QComboBox*>(widget) != nullptr ||
                        qobject_cast<QLineEdit*>(widget) != nullptr ||
                        qobject_cast<QAbstractSlider*>(widget) != nullptr;
      if (!acts || widget->objectName().isEmpty()) continue;  // parts of a control
      // A spin pair's two arrows share the pair's tooltip.
      QWidget* named = widget->objectName() == "up" || widget->objectName() == "down"
                           ? widget->parentWidget()
                           : widget;
      EXPECT_FALSE(named->toolTip().isEmpty()) << named->objectName().toStdString();
    }
  }
  ASSERT_TRUE(ConnectToProcessor());
  EXPECT_EQ(Find("AALabel43").toolTip(), "Linked");
}

// Tab reaches every control that acts, and the one it reaches shows it.
TEST_F(MainWindowTest, TabReachesEveryControlAndTheFocusShows) {
  QWidget& main = windows.main();
  // Key events go to the focus widget, and there is one only in an active window.
  QApplication::setActiveWindow(&main);
  std::set<QWidget*> reached;
  Find("RzButton1").setFocus(Qt::TabFocusReason);
  // insert() reports false once Tab comes back to a widget already seen, which ends the round; 200
  // is the limit should it never close.
  for (int k = 0; k < 200 && reached.insert(QApplication::focusWidget()).second; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (QWidget* widget : main.findChildren<QWidget*>()) {
    const bool acts = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                      qobject_cast<QComboBox*>(widget) != nullptr ||
                      qobject_cast<QLineEdit*>(widget) != nullptr;
    // Controls that are hidden, disabled or take no focus are not expected in the round.
    if (!acts || widget->objectName().isEmpty() || !widget->isVisibleTo(&main) ||
        !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus) {
      continue;
    }
    EXPECT_TRUE(reached.contains(widget)) << widget->objectName().toStdString();
  }
  for (const char* name : {"RzButton1", "RzButton20", "RzButton104", "RzComboBox84", "edt1",
                           "CheckBox7", "CopyInputOk"}) {
    QWidget& control = Find(name);
    // Takes the focus elsewhere, so that the first picture is surely without the mark. The Tab
    // reason matters because a style may draw the mark for keyboard focus only.
    Find("RzButton108").setFocus(Qt::TabFocusReason);
    const QImage unfocused = control.grab().toImage();
    control.setFocus(Qt::TabFocusReason);
    EXPECT_NE(control.grab().toImage(), unfocused) << name << ": no focus mark";
  }
}

TEST_F(MainWindowTest, ConnectingShowsTheBusyOverlayAndDisablesTheAreas) {
  Click("RzButton1");
  EXPECT_TRUE(Find("RzGroupBox10").isVisible());
  for (const char* area : {"Panel12", "Panel25", "Panel29"}) EXPECT_FALSE(Find(area).isEnabled());
  // The limit is two seconds of simulated time, not real time.
  ASSERT_TRUE(clock.AdvanceUntil([&] { return !Find("RzGroupBox10").isVisible(); }, 2s));
  for (const char* area : {"Panel12", "Panel25", "Panel29"}) EXPECT_TRUE(Find(area).isEnabled());
  // The lamp and the caption follow a little after the overlay has gone.
  clock.AdvanceBy(200ms);
  EXPECT_EQ(ShownColour(Find("AALabel43")), (Rgb{0, 125, 0}));
  EXPECT_EQ(Find<QPushButton>("RzButton1").text(), "Connect");
}

TEST_F(MainWindowTest, ShowsTheProcessorsSettingsAndPresetNames) {
  // Channels count the inputs first: 0 and 1 are In 1 and In 2, and 2 to 4 are Out 1 to Out 3.
  // mixSource counts outputs alone, so its 0 is Out 1.
  engine.settings().mute[1] = 2;       // only 1 is muted: grey
  engine.settings().mute[4] = 1;       // Out 3 muted: red
  engine.settings().polarity[1] = 2;   // anything but 0 shows "Pol-"
  engine.settings().mixSource[1] = 0;  // Out 2 "OFF" is shown, and drawn, as In 1
  engine.settings().mixSource[2] = 2;  // Out 3 from In 2: straight across
  engine.settings().mixSource[3] = 0;  // Out 4 keeps its OFF after an image
  engine.settings().delaySteps[2] = 1440;
  constexpr int kLowShelfBand = BandIndexOf(3, 0);  // Out 2 band 1
  engine.settings().bandType[kLowShelfBand] = 1;
  engine.settings().bandPeqGainIndex[kLowShelfBand] = 150;
  // One byte E9 goes in and a proper é has to come out; the angle brackets must not be taken for
  // markup.
  engine.SetPreset(2, DspSettings{}, "Caf\xE9 <b>");  // Latin-1, shown as plain text
  ASSERT_TRUE(ConnectToProcessor());
  // Filling the controls from the processor must not look like a user's change, or each connect
  // would send the settings straight back.
  EXPECT_TRUE(NothingRaised()) << "a refresh builds no message";

  EXPECT_EQ(ShownColour(Find("RzButton33")), kGrey);
  EXPECT_EQ(ShownColour(Find("RzButton88")), kRed);
  EXPECT_EQ(ShownColour(Find("RzButton20")), kGrey);
  EXPECT_EQ(Find<QPushButton>("RzButton34").text(), "Pol-");
  EXPECT_EQ(Find<QPushButton>("RzButton22").text(), "Pol+");
  // The OFF of Out 2 has become In 1 in the model itself, not just on screen, while Out 4 keeps
  // its 0.
  EXPECT_EQ(settings.mixSource[1], 1);
  EXPECT_EQ(settings.mixSource[3], 0);
  EXPECT_EQ(DiagramMidway(63, 24), kOut2Aqua);
  EXPECT_EQ(DiagramAt(69, 104), kOut3Magenta);
  // The slanting line to In 1 is gone, so Out 3 comes from In 2 alone.
  EXPECT_EQ(DiagramMidway(104, 24), kRoutingBackground);

  auto& presets = Find<QComboBox>("RzComboBox85");
  ASSERT_EQ(presets.count(), 20);
  EXPECT_EQ(presets.itemText(1), QString::fromUtf8("Pre2:Caf\u00e9 <b>"));
  EXPECT_EQ(presets.currentIndex(), kActivePreset - 1);
  // With eight bands to a channel, 47 is 5 × 8 + 7: the last band of channel 5, the same channel
  // whose crossover is selected.
  EXPECT_EQ(windows.session().graph().selectedBand, 47);
  EXPECT_EQ(windows.session().graph().selectedCrossoverChannel, 5);

  // The editor's pages, opened last, as opening a channel's chooses it.
  windows.editor().OpenMixerPage();
  EXPECT_EQ(Find<QComboBox>("RzComboBox4").currentText(), "In 1");
  windows.editor().OpenDelayPage();
  // 1440 steps of 21 microseconds make 30.240 ms.
  EXPECT_EQ(Find<QLabel>("AALabel17").text(), "30.240 ms");
  // The Q rule: a shelf shows its own gain and no Q.
  windows.editor().OpenChannelPage(3);  // Out 2
  // The index 150 set above is the peaking gain. The shelf keeps a gain of its own, still 0.0, and
  // that is the one shown.
  EXPECT_EQ(Find<QLineEdit>("RzEdit43").text(), "0.0");
  EXPECT_EQ(Find<QLineEdit>("RzEdit67").text(), "");
  EXPECT_FALSE(Find<QLineEdit>("RzEdit67").isEnabled());
}

TEST_F(MainWindowTest, MuteAndPolarityToggleAndReachTheProcessor) {
  ASSERT_TRUE(ConnectToProcessor());
  Click("RzButton20");  // In 1 Mute
  EXPECT_EQ(ShownColour(Find("RzButton20")), kRed);
  Click("RzButton41");  // Out 2 Pol+
  EXPECT_EQ(Find<QPushButton>("RzButton41").text(), "Pol-");
  // Time for both changes to leave the queue and arrive.
  clock.AdvanceBy(1500ms);
  EXPECT_EQ(engine.settings().mute[0], 1);
  EXPECT_EQ(engine.settings().polarity[3], 1);

  Click("RzButton20");
  EXPECT_EQ(ShownColour(Find("RzButton20")), kGrey);
  clock.AdvanceBy(1s);
  EXPECT_EQ(engine.settings().mute[0], 0);
  // Comparing everything shows that the toggles left no other setting different on either side.
  EXPECT_EQ(settings, engine.settings());
}

TEST_F(MainWindowTest, WhileDisconnectedTheStripChangesOnlyTheModel) {
  Click("RzButton88");
  EXPECT_EQ(settings.mute[4], 1);
  EXPECT_EQ(ShownColour(Find("RzButton88")), kRed);
  // Nothing is left in the queue that a later connect could send.
  EXPECT_TRUE(NothingRaised());
}

TEST_F(MainWindowTest, RoutingChangeRedrawsTheDiagram) {
  Click("RzButton87");  // Out 3 Mixer
  auto& routing = Find<QComboBox>("RzComboBox5");
  const auto choose = [&](int item) {
    routing.setCurrentIndex(item);
    emit routing.activated(item);  // as a user's choice
  };
  choose(2);  // "In 1+ In 2"
  // Item n stores n + 1: 1 is In 1, 2 is In 2 and 3 is both, which draws both lines.
  EXPECT_EQ(settings.mixSource[2], 3);
  EXPECT_EQ(DiagramMidway(104, 24), kOut3Magenta);
  EXPECT_EQ(DiagramAt(69, 104), kOut3Magenta);
  choose(1);  // "In 2"
  // The old slanting line has to vanish, so the diagram is drawn afresh and not over the last
  // picture.
  EXPECT_EQ(DiagramMidway(104, 24), kRoutingBackground);
  EXPECT_EQ(DiagramAt(69, 104), kOut3Magenta);
  // The widget shows the picture.
  RoutingDiagram& diagram = windows.main().routingDiagram();
  // Images of different formats compare unequal, hence the conversion.
  EXPECT_EQ(diagram.grab().toImage().convertToFormat(QImage::Format_RGB32), diagram.picture());
}

// Every USB write adds a line, two a second for as long as the program runs.
TEST_F(MainWindowTest, UsbHistoryKeepsItsNewestLinesSelected) {
  // Adds 5001 lines, "W 0" to "W 5000"; the list holds 5000, so "W 0" drops out and "W 1" is
  // first.
  for (int i = 0; i <= 5000; ++i) ui.AddUsbDiagnostic("W " + std::to_string(i));
  auto& history = Find<QListWidget>("HistoryListBox");
  EXPECT_EQ(history.count(), 5000);
  EXPECT_EQ(history.item(0)->text(), "W 1");
  EXPECT_EQ(history.currentItem()->text(), "W 5000");
  EXPECT_FALSE(history.isVisible());
}

TEST_F(MainWindowTest, LegendShowsAndHidesCurvesUntilTheEditorIsShown) {
  Click("CheckBox7");
  EXPECT_FALSE(windows.session().graph().visible[0]);
  // Flat curves all lie on this row, and the one drawn last covers the rest.
  EXPECT_EQ(ToRgb(PlotPixel(500, 86)), kChannelColours[4]) << "Out 3 drawn last, flat";
  // Opening the editor puts the plot in channel mode, where the legend is disabled.
  Click("RzButton24");  // In 1 EQ
  EXPECT_FALSE(Find("CheckBox8").isEnabled());
  Click("CheckBox8");
  EXPECT_TRUE(windows.session().graph().visible[1]) << "a disabled box ignores the click";
}

// Each channel page's "Reset" has a face, as the lower groups' "OK" have,
// not bare text on the panel.
TEST_F(MainWindowTest, ResetButtonsShowAFaceAsTheOkButtons) {
  // Four pixels in from the left edge is past the border and short of the caption.
  const auto faceOf = [](QWidget& button) {
    return ToRgb(button.grab().toImage().pixelColor(4, button.height() / 2));
  };
  constexpr Rgb kFieldGrey{192, 192, 192};
  EXPECT_EQ(faceOf(Find("CopyInputOk")), kFieldGrey);
  // In channel order, as the loop uses one number for both the page and its button.
  const std::array<const char*, 5> resets = {"RzButton14", "RzButton15", "RzButton16", "RzButton17",
                                             "RzButton18"};
  for (int channel = 0; channel < 5; ++channel) {
    windows.editor().OpenChannelPage(channel);
    QWidget& reset = Find(resets[channel]);
    ASSERT_TRUE(reset.isVisible()) << resets[channel];
    EXPECT_EQ(faceOf(reset), kFieldGrey) << resets[channel];
  }
}

TEST_F(MainWindowTest, EqOpensTheChannelPageAndClosingReturnsToShowAll) {
  Click("RzButton44");  // Out 2 EQ
  EXPECT_TRUE(windows.editor().isVisible());
  EXPECT_EQ(Find<QLabel>("AALabel56").text(), "Out 2");
  EXPECT_EQ(windows.session().graph().mode, GraphMode::Channel);
  EXPECT_EQ(windows.session().graph().PenWidth(), 1);
  EXPECT_EQ(windows.session().plot().focusedChannel, 3);
  // Bands are counted across all channels: 3 × 8 = 24 is the first band of Out 2. The colours
  // below are counted within the channel, so band 6 has index 5.
  EXPECT_EQ(windows.session().graph().selectedBand, 24);
  EXPECT_FALSE(Find("CheckBox7").isEnabled());
  EXPECT_EQ(ToRgb(PlotPixel(500, 86)), kChannelModeCurve);
  EXPECT_EQ(ToRgb(PlotPixel(554, 86)), kBandColours[5]) << "band 6's point at 1000 Hz";
  EXPECT_TRUE(NothingRaised()) << "EQ sends nothing";

  // Closing the editor is what brings the plot back to show-all mode.
  windows.editor().close();
  EXPECT_EQ(Find<QLabel>("AALabel56").text(), "show all");
  EXPECT_EQ(windows.session().graph().mode, GraphMode::ShowAll);
  EXPECT_EQ(windows.session().graph().PenWidth(), 2);
  EXPECT_TRUE(Find("CheckBox7").isEnabled());
  EXPECT_EQ(ToRgb(PlotPixel(500, 86)), kChannelColours[4]);
  EXPECT_EQ(ToRgb(PlotPixel(500, 87)), kPlotBackground);
  // A pen two wide covers rows 85 and 86, and row 87 is background again.
  EXPECT_EQ(ToRgb(PlotPixel(500, 85)), kChannelColours[4]) << "pen width 2";

  Click("RzButton93");  // Out 3 XOver: the same as its EQ
  EXPECT_EQ(Find<QLabel>("AALabel56").text(), "Out 3");
  EXPECT_EQ(windows.session().graph().selectedBand, 32);
  EXPECT_TRUE(NothingRaised());
}

TEST_F(MainWindowTest, CopyAsksFirstAndTheAcknowledgementRefreshesTheStrip) {
  Click("CopyOutputOk");
  EXPECT_TRUE(dialogs.questions.empty()) << "nothing without a link";

  ASSERT_TRUE(ConnectToProcessor());
  // Written straight into the model after connecting, so neither the processor nor the strip knows
  // of it. Index 2 of mute and index 0 of mixSource both mean Out 1, since one counts channels and
  // the other outputs.
  settings.mute[2] = 1;
  settings.mixSource[0] = 2;
  settings.gainIndex[2] = 200;
  // Item 2 is Out 3. The dialog still answers No here, so the copy must not happen.
  Find<QComboBox>("CopyOutputDestination").setCurrentIndex(2);
  Click("CopyOutputOk");
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0],
            (std::pair<std::string, std::string>{"Controller", "Do you want to copy it?"}));
  clock.AdvanceBy(1s);
  EXPECT_EQ(settings.mute[4], 0) << "answered No";

  dialogs.answerYes = true;
  Find<QComboBox>("CopyOutputDestination").setCurrentIndex(0);
  Click("CopyOutputOk");
  // The question comes even for a copy onto itself; only the sending is left out.
  EXPECT_EQ(dialogs.questions.size(), 2u);
  EXPECT_TRUE(NothingRaised()) << "Out 1 onto itself";

  Find<QComboBox>("CopyOutputDestination").setCurrentIndex(2);
  const Microseconds before = clock.Now();
  Click("CopyOutputOk");
  EXPECT_EQ(settings.mute[4], 1);
  EXPECT_EQ(settings.gainIndex[4], 200);
  // The model has the copy at once, but the button keeps its old grey until the processor has
  // answered.
  EXPECT_EQ(ShownColour(Find("RzButton88")), kGrey) << "the views follow the acknowledgement";
  ASSERT_TRUE(clock.AdvanceUntil([&] { return ShownColour(Find("RzButton88")) == kRed; }, 1s));
  EXPECT_EQ(DiagramAt(69, 104), kOut3Magenta) << "Out 3 now from In 2";
  std::vector<std::string> writes;
  for (const std::string& text : SentSince(before)) {
    // Other messages go out during the wait; only those with A1 at this place are counted.
    if (text.substr(8, 2) == "A1") writes.push_back(text);
  }
  ASSERT_EQ(writes.size(), 1u) << "the copy message alone";
  EXPECT_EQ(writes[0].substr(12, 2), "24");
  EXPECT_EQ(writes[0].substr(20, 6), "010002") << "outputs, Out 1 to Out 3";
}

// A copy brings values the sliders cannot show: each slider pulls its value
// into range and, the link being ready, queues its channel's message.
TEST_F(MainWindowTest, CopyAcknowledgementPullsADelayIntoRangeAndSendsIt) {
  engine.settings().mixSource[3] = 0;
  ASSERT_TRUE(ConnectToProcessor());
  dialogs.answerYes = true;
  // Set behind the slider's back, which would not go past 1440.
  settings.delaySteps[2] = 2000;  // Out 1, beyond the output sliders' 1440
  Find<QComboBox>("CopyOutputDestination").setCurrentIndex(1);
  Click("CopyOutputOk");  // Out 1 to Out 2
  // The copy itself carries the value over as it is; it is pulled in only when the acknowledgement
  // refreshes the sliders.
  EXPECT_EQ(settings.delaySteps[3], 2000);
  ASSERT_TRUE(clock.AdvanceUntil([&] { return settings.delaySteps[3] == 1440; }, 1s));
  // The source channel's slider is refreshed as well, so its value is cut to 1440 too.
  EXPECT_EQ(settings.delaySteps[2], 1440);
  EXPECT_EQ(settings.mixSource[3], 1) << "after a copy Out 4's OFF becomes In 1 too";
  // One of the two waiting in the queue is enough at this moment; the processor's values below
  // prove that both arrive.
  EXPECT_TRUE(link.sendQueue().IsRaised(ChannelSettingsSlot(2)) ||
              link.sendQueue().IsRaised(ChannelSettingsSlot(3)));
  clock.AdvanceBy(2s);
  EXPECT_EQ(engine.settings().delaySteps[3], 1440);
  EXPECT_EQ(engine.settings().delaySteps[2], 1440);
  // The page, never shown before, shows the value pulled in.
  windows.editor().OpenDelayPage();
  EXPECT_EQ(Find<QLabel>("AALabel22").text(), "30.240 ms");
}

TEST(MainWindowAtRatio2, DrawsTheRoutingDiagramAtTwiceTheResolution) {
  // Each object is handed to one declared after it, so this order also has the window destroyed
  // first and the settings last.
  DspSettings settings;
  RecordingView view;
  SettingsEditor editor(settings);
  EditingSession session(editor, view);
  MainWindow window(session, 2);
  const QImage& picture = window.routingDiagram().picture();
  // The picture has twice the widget's 137 by 121 in device pixels, while the widget keeps its
  // size.
  EXPECT_EQ(picture.size(), QSize(274, 242));
  EXPECT_EQ(window.routingDiagram().size(), QSize(137, 121));
  // The Out 1 line along row 24 covers device rows 46..49 (pen 2), as rows
  // 23..24 at ratio 1.
  for (int y = 46; y <= 49; ++y) EXPECT_EQ(ToRgb(picture.pixelColor(140, y)), kOut1Blue) << y;
  // The rows just above and below are background, so the line is exactly four device rows thick.
  EXPECT_EQ(ToRgb(picture.pixelColor(140, 45)), kRoutingBackground);
  EXPECT_EQ(ToRgb(picture.pixelColor(140, 50)), kRoutingBackground);
}

}  // namespace
}  // namespace korvel
