#include <QPushButton>
#include <QTabBar>
#include <QWheelEvent>

#include "protocol/message_catalogue.h"
#include "ui/editor_fixture.h"
#include "ui/every_page.h"
#include "ui/kit/window_frame.h"

namespace korvel {
namespace {

// d0..d7 of the parameter write a slot would carry now.
std::vector<int> DataBytes(const DspSettings& settings, int slot) {
  // The frame is built from the settings as they are at the call, so a test can look at a message
  // without sending it. It must hold at least eight bytes after the header.
  const Bytes frame = ParameterWriteFrame(settings, slot);
  return {frame.begin() + kFrameHeaderBytes, frame.begin() + kFrameHeaderBytes + 8};
}

using EditorWindowTest = EditorFixture;

TEST_F(EditorWindowTest, IsTheHiddenDialogOnTheDelayPage) {
  EXPECT_EQ(window.objectName(), "TForm5");
  EXPECT_EQ(window.windowTitle(), "Korvel PC Controller");
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const QRect place{668, 339, 715, 364};
  EXPECT_EQ(window.pos(), PlaceOnScreen(place, window.screen()->availableGeometry()).topLeft());
  EXPECT_EQ(window.size(), QSize(715, 364));  // no frame offscreen
  EXPECT_EQ(Pages().geometry(), QRect(7, 8, 682, 313));
  QStringList tabs;
  for (int i = 0; i < Pages().count(); ++i) tabs << Pages().tabText(i);
  EXPECT_EQ(tabs, QStringList({"Mixer", "Gain", " Delay ", "Limiters", "In 1", "In 2", "Out 1",
                               "Out 2", "Out 3", "Out 4"}));
  EXPECT_FALSE(Pages().isTabVisible(9));
  EXPECT_EQ(CurrentTab(), " Delay ");
  // A page has no controls until it is first shown.
  for (int page = 0; page < Pages().count(); ++page) {
    EXPECT_TRUE(Pages().widget(page)->findChildren<QWidget*>().isEmpty()) << page;
  }
  ShowEveryPage(window, session);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(CurrentTab(), " Delay ");
  // Laid out as the model starts.
  EXPECT_EQ(Text("RzEdit88"), "2997");
  EXPECT_EQ(Text("RzEdit77"), "20100.0");
  EXPECT_EQ(Find<QLabel>("AALabel6").text(), "0.0 dB");
  EXPECT_EQ(Find<QLabel>("AALabel7").text(), "0.000 ms");
  EXPECT_FALSE(Find<QComboBox>("RzComboBox53").isVisibleTo(&window));  // ratio
  EXPECT_EQ(Find<QSlider>("RzTrackBar7").accessibleName(), "Out 2 gain");
  EXPECT_EQ(Find<QLineEdit>("RzEdit15").accessibleName(), "Out 1 band 3 frequency");
  EXPECT_EQ(Find<QWidget>("RzSpinButtons84").findChild<QWidget*>("up")->accessibleName(),
            "Out 4 low-pass frequency up");
  EXPECT_EQ(Find<QComboBox>("RzComboBox5").accessibleName(), "Out 3 routing");
}

// No caption is cut: every label is as wide as its text, at the slider
// ends too (the longest texts, 172.011 ms and -12.0 dB, shown).
TEST_F(EditorWindowTest, EveryLabelShowsItsWholeText) {
  settings.delaySteps[0] = 8191;
  settings.gainIndex[0] = 0;
  window.RefreshSliders();
  ShowEveryPage(window, session);
  // The fonts are style-sheet rules, taken when a control is polished.
  window.ensurePolished();
  for (QLabel* label : window.findChildren<QLabel*>()) {
    label->ensurePolished();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString();
  }
}

TEST(WindowPlace, MovesOntoAScreenTooSmallForIt) {
  const QRect place{668, 339, 715, 364};
  EXPECT_EQ(PlaceOnScreen(place, {0, 0, 1600, 1000}), place);
  // The right edge would be at 668 + 715 = 1383, so x moves back to 1366 - 715 = 651; y stays, as
  // 339 + 364 = 703 fits.
  EXPECT_EQ(PlaceOnScreen(place, {0, 0, 1366, 768}), QRect(651, 339, 715, 364));
  EXPECT_EQ(PlaceOnScreen(place, {0, 0, 1024, 600}), QRect(309, 236, 715, 364));
  // Wider than the screen: aligning the right edges would give x = -75, so the left edge wins with
  // 0. The height fits, with y = 30 + 480 - 364 = 146.
  EXPECT_EQ(PlaceOnScreen(place, {0, 30, 640, 480}), QRect(0, 146, 715, 364));
  // Too tall as well: 30 + 300 - 364 = -34 lies above the available area, so the top edge wins
  // with 30.
  EXPECT_EQ(PlaceOnScreen(place, {0, 30, 640, 300}), QRect(0, 30, 715, 364));
  // Here the place lies left of a second screen that begins at x = 1920, so it is pulled right to
  // that edge.
  EXPECT_EQ(PlaceOnScreen(place, {1920, 0, 1920, 1080}), QRect(1920, 339, 715, 364));
}

TEST_F(EditorWindowTest, GainSliderShowsItsValueRedrawsShowAllAndRaisesTheChannel) {
  window.OpenGainPage();
  ClearRecords();
  auto& slider = Find<QSlider>("RzTrackBar7");  // Out 2
  // One index per key: 120 + 35 = 155, which is 35 steps of 0.1 dB above zero. Each key redraws
  // and raises slot 8 again; nothing is merged at this level.
  for (int i = 0; i < 35; ++i) QTest::keyClick(&slider, Qt::Key_Up);
  EXPECT_EQ(settings.gainIndex[3], 155);
  EXPECT_EQ(Find<QLabel>("AALabel20").text(), "3.5 dB");
  EXPECT_EQ(view.calls, std::vector<std::string>(35, "show all"));
  EXPECT_EQ(raised, std::vector<int>(35, 8));
  EXPECT_EQ(session.graph().PenWidth(), 1);  // shown: channel mode keeps its pen
  QTest::keyClick(&slider, Qt::Key_Home);
  EXPECT_EQ(Find<QLabel>("AALabel20").text(), "-12.0 dB");
}

TEST_F(EditorWindowTest, DelaySlidersEndAtTheirRanges) {
  window.OpenDelayPage();
  QTest::keyClick(&Find<QSlider>("RzTrackBar2"), Qt::Key_End);  // In 1
  EXPECT_EQ(Find<QLabel>("AALabel7").text(), "172.011 ms");
  // The delay travels low byte first in d4 and d5: 8191 is 0x1FFF, and the outputs' limit of 1440
  // is 0x05A0.
  EXPECT_EQ(DataBytes(settings, 1)[4], 0xFF);
  EXPECT_EQ(DataBytes(settings, 1)[5], 0x1F);
  QTest::keyClick(&Find<QSlider>("RzTrackBar8"), Qt::Key_End);  // Out 2
  EXPECT_EQ(Find<QLabel>("AALabel22").text(), "30.240 ms");
  EXPECT_EQ(DataBytes(settings, 8)[4], 0xA0);
  EXPECT_EQ(DataBytes(settings, 8)[5], 0x05);
  EXPECT_EQ(raised, (std::vector<int>{1, 8}));
}

TEST_F(EditorWindowTest, RoutingAndLimiterListsActOnTheUsersChoice) {
  window.OpenMixerPage();
  auto& routing = Find<QComboBox>("RzComboBox5");  // Out 3
  routing.setFocus();
  QTest::keyClick(&routing, Qt::Key_Down);
  QTest::keyClick(&routing, Qt::Key_Down);
  EXPECT_EQ(routing.currentText(), "In 1+ In 2");
  // The model holds a bit per input, so item 2 is stored as 1 | 2 = 3. The index is 2 because
  // routing counts outputs only, whereas Out 3's gain is at index 4.
  EXPECT_EQ(settings.mixSource[2], 3);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"routing", "routing"}));

  window.OpenLimitersPage();
  // The model is changed behind the lists' backs, with no refresh. The message must still carry
  // 40, 5 and 8, which shows that choosing an attack takes the other three values from the model
  // and not from what the lists show.
  settings.limiterThreshold[0] = 40;
  settings.limiterRelease[0] = 5;
  settings.limiterRatio[0] = 8;
  auto& attack = Find<QComboBox>("RzComboBox58");  // Out 1
  attack.setFocus();
  QTest::keyClick(&attack, Qt::Key_Down);
  EXPECT_EQ(settings.limiterAttack[0], 1);
  EXPECT_EQ(raised, (std::vector<int>{11, 11, 7}));
  EXPECT_EQ(DataBytes(settings, 7), (std::vector<int>{40, 1, 5, 8, 0, 0, 0, 0}));

  // A program writing a list runs nothing.
  raised.clear();
  // QComboBox::setCurrentIndex does not emit activated, the signal of a user's choice, so the
  // model keeps 3 although the list now shows item 0.
  routing.setCurrentIndex(0);
  attack.setCurrentIndex(3);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(settings.mixSource[2], 3);
}

TEST_F(EditorWindowTest, PagesDriveThePlot) {
  window.OpenChannelPage(3);  // Out 2's "EQ" while hidden on " Delay "
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(view.legendEnabled);
  EXPECT_EQ(view.caption, "Out 2");
  EXPECT_EQ(CurrentTab(), "Out 2");
  EXPECT_EQ(session.plot().focusedChannel, 3);
  EXPECT_EQ(session.graph().selectedBand, 24);
  EXPECT_EQ(session.graph().PenWidth(), 1);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"channel 3", "channel 3"}));
  EXPECT_TRUE(raised.empty());

  view.calls.clear();
  window.OpenGainPage();
  window.OpenGainPage();  // the current page: only shown
  EXPECT_EQ(view.caption, "show all");
  EXPECT_EQ(session.plot().focusedChannel, std::nullopt);
  EXPECT_EQ(view.calls, std::vector<std::string>{"show all"});

  view.calls.clear();
  QTest::mouseClick(Pages().tabBar(), Qt::LeftButton, {},
                    Pages().tabBar()->tabRect(4).center());  // "In 1"
  EXPECT_EQ(view.caption, "In 1");
  window.OpenDelayPage();
  window.OpenLimitersPage();
  window.OpenMixerPage();
  EXPECT_EQ(view.caption, "In 1");
  EXPECT_EQ(view.calls, std::vector<std::string>{"channel 0"});

  view.calls.clear();
  window.close();
  EXPECT_TRUE(view.legendEnabled);
  EXPECT_EQ(view.caption, "show all");
  EXPECT_EQ(session.graph().PenWidth(), 2);
  EXPECT_EQ(session.plot().focusedChannel, 0);
  EXPECT_EQ(CurrentTab(), "Mixer");
  EXPECT_EQ(view.calls, std::vector<std::string>{"show all"});
}

// Out 4's page exists hidden; no key or wheel reaches it.
TEST_F(EditorWindowTest, KeysAndTheWheelStepOverTheHiddenPage) {
  window.OpenChannelPage(4);  // Out 3, the last tab shown
  QTest::keyClick(&Pages(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(CurrentTab(), "Mixer");
  QTest::keyClick(&Pages(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(CurrentTab(), "Out 3");
  QTabBar& tabs = *Pages().tabBar();
  const QPointF at = tabs.tabRect(8).center();
  QWheelEvent wheel(at, tabs.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&tabs, &wheel);
  EXPECT_EQ(CurrentTab(), "Out 3");
  EXPECT_NE(session.plot().focusedChannel, 5);
}

// Settings that every kind of control of a refresh shows its own way.
void SetRefreshedSettings(DspSettings& settings) {
  settings.bandType[2] = 1;  // In 1 band 3: LS
  settings.bandPeqGainIndex[2] = 150;
  settings.bandShelfGainIndex[2] = 125;
  settings.bandFreqIndex[2] = 76;
  settings.bandType[41] = 2;  // Out 4 band 2: no Q rule
  settings.bandQIndex[41] = 179;
  settings.bandFreqIndex[40] = 240;
  settings.hpfType[5] = 11;
  settings.lpfFreqIndex[4] = 136;
  settings.limiterThreshold[1] = 200;  // outside its list
  settings.limiterRatio[3] = 8;
  settings.mixSource[1] = 3;
  settings.mixSource[3] = 2;
}

TEST_F(EditorWindowTest, RefreshWritesEveryControlAndRunsNoListOrField) {
  ShowEveryPage(window, session);
  ClearRecords();
  SetRefreshedSettings(settings);

  window.RefreshBandsAndCrossovers();
  window.RefreshLimitersAndRouting();
  EXPECT_EQ(Text("RzEdit3"), "179.0");
  EXPECT_EQ(Text("RzEdit27"), "1.0");  // the shelf gain
  EXPECT_EQ(Text("RzEdit51"), "");
  EXPECT_FALSE(Find<QLineEdit>("RzEdit51").isEnabled());
  EXPECT_FALSE(Find<QWidget>("RzSpinButtons51").isEnabled());
  EXPECT_EQ(Find<QComboBox>("RzComboBox9").currentText(), "LS 6dB");
  EXPECT_EQ(Text("RzEdit133"), "20100.0");
  EXPECT_EQ(Text("RzEdit146"), "36.0");
  // Its own state; the hidden page itself is disabled.
  EXPECT_TRUE(Find<QLineEdit>("RzEdit146").isEnabledTo(Pages().widget(9)));
  EXPECT_EQ(Find<QComboBox>("RzComboBox41").currentText(), "48db-Bessel");
  EXPECT_EQ(Text("RzEdit82"), "1000.0");
  EXPECT_EQ(Find<QComboBox>("RzComboBox56").currentIndex(), -1);
  EXPECT_EQ(Find<QComboBox>("RzComboBox44").currentText(), "inf:1");
  EXPECT_EQ(Find<QComboBox>("RzComboBox4").currentText(), "In 1+ In 2");
  EXPECT_EQ(Find<QComboBox>("RzComboBox6").currentText(), "B");
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(view.calls.empty());

  // Back to PEQ: the Q comes back.
  settings.bandType[2] = 0;
  window.RefreshBandsAndCrossovers();
  EXPECT_EQ(Text("RzEdit51"), "1.0");
  EXPECT_TRUE(Find<QLineEdit>("RzEdit51").isEnabled());
  EXPECT_EQ(Text("RzEdit27"), "6.0");
}

// A page first shown after the refreshes shows what they wrote, and a
// filter reset's rows as laid out; making it sends nothing.
TEST_F(EditorWindowTest, APageShownAfterARefreshShowsWhatItWrote) {
  SetRefreshedSettings(settings);
  window.RefreshBandsAndCrossovers();
  window.RefreshLimitersAndRouting();
  ShowEveryPage(window, session);
  EXPECT_EQ(Text("RzEdit3"), "179.0");
  EXPECT_EQ(Text("RzEdit27"), "1.0");
  EXPECT_EQ(Text("RzEdit51"), "");
  EXPECT_FALSE(Find<QLineEdit>("RzEdit51").isEnabled());
  EXPECT_EQ(Find<QComboBox>("RzComboBox9").currentText(), "LS 6dB");
  EXPECT_EQ(Text("RzEdit133"), "20100.0");
  // Out 4's page is made with its tab shown, so with its Q rule.
  EXPECT_EQ(Text("RzEdit146"), "");
  EXPECT_FALSE(Find<QLineEdit>("RzEdit146").isEnabled());
  EXPECT_EQ(Find<QComboBox>("RzComboBox41").currentText(), "48db-Bessel");
  EXPECT_EQ(Text("RzEdit82"), "1000.0");
  EXPECT_TRUE(raised.empty());
}

// The same on pages shown before the refreshes and on pages made after them.
TEST_F(EditorWindowTest, RefreshedSlidersPullValuesIntoTheirRange) {
  for (const bool shownFirst : {true, false}) {
    SCOPED_TRACE(shownFirst ? "pages shown first" : "pages made after");
    settings = DspSettings{};
    EditorHarness editor(settings, clock, [this](int slot) { raised.push_back(slot); });
    if (shownFirst) ShowEveryPage(editor.window, editor.session);
    raised.clear();
    editor.view.calls.clear();

    settings.delaySteps[3] = 2000;  // Out 2, from a copy
    settings.delaySteps[0] = 100;
    settings.gainIndex[4] = 250;
    editor.window.RefreshSliders();
    EXPECT_EQ(settings.delaySteps[3], 1440);
    EXPECT_EQ(settings.gainIndex[4], 240);
    EXPECT_EQ(raised, (std::vector<int>{1, 8, 11}));
    EXPECT_EQ(editor.view.calls, std::vector<std::string>{"show all"});

    // Again, with the slider already at its end: the model still takes the
    // limited value and sends it.
    raised.clear();
    settings.delaySteps[3] = 3000;
    editor.window.RefreshSliders();
    EXPECT_EQ(settings.delaySteps[3], 1440);
    EXPECT_EQ(raised, std::vector<int>{8});

    // Positions already shown run nothing.
    raised.clear();
    editor.window.RefreshSliders();
    EXPECT_TRUE(raised.empty());

    if (!shownFirst) ShowEveryPage(editor.window, editor.session);
    EXPECT_EQ(editor.Find<QLabel>("AALabel22").text(), "30.240 ms");
    EXPECT_EQ(editor.Find<QLabel>("AALabel7").text(), "2.100 ms");
    EXPECT_EQ(editor.Find<QLabel>("AALabel25").text(), "12.0 dB");
    EXPECT_EQ(editor.Find<QSlider>("RzTrackBar8").value(), 1440);
    EXPECT_TRUE(raised.empty()) << "showing a page sends nothing";
  }
}

}  // namespace
}  // namespace korvel
