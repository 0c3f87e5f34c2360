#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>

#include "eq/graph/graph_colours.h"
#include "protocol/message_catalogue.h"
#include "ui/editor_fixture.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

struct ChannelPageTest : EditorFixture {
  ChannelPageTest() {
    OpenChannel(2);  // Out 1
    ClearRecords();
  }
};

// Out 1's page as laid out: the crossover in its group, the band rows in
// the EQ panel (row 8 at y = 22 + 7 x 24), each spin pair beside its field.
TEST_F(ChannelPageTest, ControlsSitWhereTheLayoutPutsThem) {
  const std::vector<std::pair<std::string_view, QPoint>> places = {
      {"RzEdit76", {62, 39}},           {"RzSpinButtons76", {138, 39}},
      {"RzComboBox34", {62, 82}},       {"RzEdit78", {62, 125}},
      {"RzSpinButtons78", {138, 125}},  {"RzComboBox36", {62, 168}},
      {"RzEdit13", {39, 22}},           {"RzSpinButtons13", {100, 22}},
      {"RzEdit37", {135, 22}},          {"RzSpinButtons37", {196, 22}},
      {"RzEdit61", {231, 22}},          {"RzSpinButtons61", {292, 22}},
      {"RzComboBox19", {327, 22}},      {"RzEdit98", {39, 190}},
      {"RzSpinButtons98", {100, 190}},  {"RzSpinButtons100", {196, 190}},
      {"RzSpinButtons102", {292, 190}}, {"RzComboBox64", {327, 190}},
      {"RzButton16", {192, 216}},
  };
  for (const auto& [name, place] : places) {
    EXPECT_EQ(Find<QWidget>(name).pos(), place) << name;
  }
}

// Out 1: band b+1 frequency RzEdit(13+b), gain RzEdit(37+b), Q RzEdit(61+b).
TEST_F(ChannelPageTest, EnterCommitsOnceAndTheFocusExitAfterItSendsNothing) {
  Type("RzEdit18", "25000");  // band 6
  QTest::keyClick(&Edit("RzEdit18"), Qt::Key_Return);
  EXPECT_EQ(Text("RzEdit18"), "20100.0");
  EXPECT_TRUE(Edit("RzEdit18").hasFocus());  // Enter went no further
  EXPECT_EQ(raised, std::vector<int>{BandSlot(21)});
  Leave("RzEdit18");
  EXPECT_EQ(raised, std::vector<int>{BandSlot(21)});
  EXPECT_EQ(settings.bandFreqIndex[21], 240);
  EXPECT_EQ(view.calls, std::vector<std::string>{"channel 2"});
}

TEST_F(ChannelPageTest, EnteringAndLeavingWithoutTypingOnlySelectsTheBand) {
  QTest::mouseClick(&Edit("RzEdit63"), Qt::LeftButton);  // band 3 Q
  EXPECT_EQ(Edit("RzEdit63").selectedText(), "1.0");
  QTest::mouseClick(&Edit("RzEdit14"), Qt::LeftButton);  // band 2 frequency
  EXPECT_EQ(session.graph().selectedBand, 18);
  Leave("RzEdit14");
  EXPECT_EQ(session.graph().selectedBand, 17);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(ChannelPageTest, LeavingTheWindowLeavesTheField) {
  QWidget other;
  other.show();
  Type("RzEdit13", "500");
  QApplication::setActiveWindow(&other);
  EXPECT_EQ(Text("RzEdit13"), "500.0");
  EXPECT_EQ(raised, std::vector<int>{BandSlot(16)});
  // Meanwhile a drag writes the field; coming back remembers that text.
  Edit("RzEdit13").setText("1000");
  QApplication::setActiveWindow(&window);
  Leave("RzEdit13");
  EXPECT_EQ(raised, std::vector<int>{BandSlot(16)});
}

// Escape is no key of the fields: it neither closes the window (which
// would commit the typing and send it) nor changes the field.
TEST_F(ChannelPageTest, EscapeInAFieldKeepsTheWindowAndSendsNothing) {
  Type("RzEdit15", "5000");  // band 3
  QTest::keyClick(&Edit("RzEdit15"), Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(Edit("RzEdit15").hasFocus());
  EXPECT_EQ(Text("RzEdit15"), "5000");
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(settings.bandFreqIndex[18], 57);
}

// A refresh (after a copy is acknowledged) may write the field being
// edited. What the program wrote is no typing: leaving sends nothing, and a
// Q field emptied and disabled by the shelf rule stays so.
TEST_F(ChannelPageTest, TextTheProgramWritesIntoTheFocusedFieldIsNoTyping) {
  QTest::mouseClick(&Edit("RzEdit15"), Qt::LeftButton);  // band 3 frequency
  settings.bandFreqIndex[18] = 136;
  window.RefreshBandsAndCrossovers();
  EXPECT_EQ(Text("RzEdit15"), "1000.0");
  Leave("RzEdit15");
  EXPECT_TRUE(raised.empty());

  QTest::mouseClick(&Edit("RzEdit64"), Qt::LeftButton);  // band 4 Q
  settings.bandType[19] = 1;
  window.RefreshBandsAndCrossovers();
  EXPECT_EQ(Text("RzEdit64"), "");
  EXPECT_FALSE(Edit("RzEdit64").isEnabled());
  EXPECT_TRUE(raised.empty());
}

TEST_F(ChannelPageTest, GainEntriesAreClampedOrUndone) {
  Type("RzEdit37", "-");
  Leave("RzEdit37");
  EXPECT_EQ(Text("RzEdit37"), "0.0");
  EXPECT_TRUE(raised.empty());
  Type("RzEdit37", "-30");
  Leave("RzEdit37");
  EXPECT_EQ(Text("RzEdit37"), "-24.0");
  EXPECT_EQ(settings.bandPeqGainIndex[16], 0);
  EXPECT_EQ(raised, std::vector<int>{BandSlot(16)});
}

TEST_F(ChannelPageTest, KeysAFieldDoesNotTakeDoNotAppear) {
  Type("RzEdit13", "a1-b.5x");
  EXPECT_EQ(Text("RzEdit13"), "1.5");
  Type("RzEdit61", "-2q,");
  EXPECT_EQ(Text("RzEdit61"), "2");
  Type("RzEdit37", "-x3");
  EXPECT_EQ(Text("RzEdit37"), "-3");
  Type("RzEdit76", "-8e0");  // HPF
  EXPECT_EQ(Text("RzEdit76"), "80");
  // With Alt, or Ctrl+Alt (AltGr on Windows), a key still types its
  // character into a line edit.
  Type("RzEdit17", "7");
  QTest::keyClick(&Edit("RzEdit17"), 'x', Qt::AltModifier);
  QTest::keyClick(&Edit("RzEdit17"), '-', Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Text("RzEdit17"), "7");

  // The context menu taking the focus for its "Paste" is no focus exit.
  Type("RzEdit16", "4");
  QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(&Edit("RzEdit16"), &toMenu);
  EXPECT_EQ(Text("RzEdit16"), "4");

  // Pasted text passes the filter and is judged when it is committed.
  QApplication::clipboard()->setText("1e3");
  Type("RzEdit14", "");
  QTest::keyClick(&Edit("RzEdit14"), Qt::Key_V, Qt::ControlModifier);
  Leave("RzEdit14");
  EXPECT_EQ(Text("RzEdit14"), "1000.0");
  QApplication::clipboard()->setText("loud");
  Type("RzEdit15", "");
  QTest::keyClick(&Edit("RzEdit15"), Qt::Key_V, Qt::ControlModifier);
  Leave("RzEdit15");
  EXPECT_EQ(Text("RzEdit15"), "102");
}

// Text dropped into a field is judged like pasted text. A drop into a field
// without the focus would never be committed, the field showing a value
// the model does not hold; it is refused.
TEST_F(ChannelPageTest, DroppedTextIsCommittedLikeTypedText) {
  const auto drop = [this](std::string_view name, const QString& text) {
    QMimeData data;
    data.setText(text);
    QLineEdit& edit = Edit(name);
    const QPointF at = edit.rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &drop);
  };
  drop("RzEdit16", "5000");  // band 4, not focused
  EXPECT_EQ(Text("RzEdit16"), "198");
  QTest::mouseClick(&Edit("RzEdit16"), Qt::LeftButton);
  Leave("RzEdit16");
  EXPECT_TRUE(raised.empty());

  Type("RzEdit17", "");  // band 5, focused and emptied
  QTest::keyClick(&Edit("RzEdit17"), Qt::Key_Backspace);
  drop("RzEdit17", "5000");
  EXPECT_EQ(Text("RzEdit17"), "5000");
  Leave("RzEdit17");
  EXPECT_EQ(Text("RzEdit17"), "5040.0");
  EXPECT_EQ(raised, std::vector<int>{BandSlot(20)});
}

TEST_F(ChannelPageTest, SpinButtonsStopAtTheRangeEnds) {
  Spin("RzEdit13", "down");  // 19.7
  EXPECT_EQ(Text("RzEdit13"), "19.7");
  EXPECT_TRUE(raised.empty());
  settings.bandFreqIndex[17] = 239;
  Spin("RzEdit14", "up");
  Spin("RzEdit14", "up");
  EXPECT_EQ(Text("RzEdit14"), "20100.0");
  settings.bandQIndex[18] = 177;
  for (int i = 0; i < 4; ++i) Spin("RzEdit63", "up");
  EXPECT_EQ(Text("RzEdit63"), "36.0");
  EXPECT_EQ(raised, (std::vector<int>{BandSlot(17), BandSlot(18), BandSlot(18)}));
  EXPECT_EQ(session.graph().selectedBand, 18);

  // Spinning the field being typed in: the spin counts, the typing not.
  raised.clear();
  Type("RzEdit13", "500");
  Spin("RzEdit13", "up");
  EXPECT_EQ(Text("RzEdit13"), "20.3");
  Leave("RzEdit13");
  EXPECT_EQ(raised, std::vector<int>{BandSlot(16)});
}

TEST_F(ChannelPageTest, ShelfTypesHaveNoQAndTheirOwnGain) {
  Type("RzEdit39", "6");  // band 3 gain
  Leave("RzEdit39");
  auto& type = Find<QComboBox>("RzComboBox21");
  type.setFocus();
  QTest::keyClick(&type, Qt::Key_Down);  // "LS 6dB"
  EXPECT_EQ(settings.bandType[18], 1);
  EXPECT_EQ(Text("RzEdit39"), "0.0");
  EXPECT_EQ(Text("RzEdit63"), "");
  EXPECT_FALSE(Edit("RzEdit63").isEnabled());
  EXPECT_FALSE(Find<QWidget>("RzSpinButtons63").isEnabled());
  EXPECT_EQ(session.graph().points[18].y, 86);
  QTest::keyClick(&type, Qt::Key_Down);  // "HS 6dB"
  EXPECT_EQ(Text("RzEdit63"), "");
  QTest::keyClick(&type, Qt::Key_Home);  // "PEQ"
  EXPECT_EQ(Text("RzEdit39"), "6.0");
  EXPECT_EQ(Text("RzEdit63"), "1.0");
  EXPECT_TRUE(Edit("RzEdit63").isEnabled());
  EXPECT_EQ(raised, std::vector<int>(4, BandSlot(18)));
}

TEST_F(ChannelPageTest, CrossoverAtItsEndsDrawsAsSwitchedOff) {
  settings.hpfFreqIndex[2] = 60;
  settings.lpfFreqIndex[2] = 150;
  window.RefreshBandsAndCrossovers();
  Type("RzEdit76", "10");
  Leave("RzEdit76");
  Type("RzEdit78", "30000");
  Leave("RzEdit78");
  auto& hpfType = Find<QComboBox>("RzComboBox34");
  hpfType.setFocus();
  QTest::keyClick(&hpfType, Qt::Key_End);  // "48db-Bessel"
  EXPECT_EQ(Text("RzEdit76"), "19.7");
  EXPECT_EQ(Text("RzEdit78"), "20100.0");
  EXPECT_EQ(settings.hpfType[2], 11);
  EXPECT_EQ(raised, std::vector<int>(3, CrossoverSlot(2)));
  EXPECT_EQ(session.graph().selectedCrossoverChannel, 2);
  // Flat: Out 1's red curve runs along the 0 dB row.
  const QRgb red = qRgb(255, 0, 0) & 0xffffff;
  for (int x = 42; x <= 888; ++x) {  // 20 Hz .. 20 kHz and a little below
    const bool nearPoint = std::ranges::any_of(
        session.graph().points, [x](GraphPoint p) { return std::abs(p.x - x) <= 4; });
    if (!nearPoint) {
      EXPECT_EQ(view.Pixel(x, 86), red) << x;
    }
  }
  EXPECT_NE(view.Pixel(300, 90), red);
}

struct ResetTest : ChannelPageTest {
  std::vector<bool> mainAreas;

  // The titles of the questions asked, each asking the one question.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& [title, question] : dialogs.questions) {
      EXPECT_EQ(question, "Do you want to reset all filters?");
      titles.push_back(title);
    }
    return titles;
  }

  ResetTest() {
    dialogs.answerYes = true;
    window.setMainAreasEnabled = [this](bool enabled) { mainAreas.push_back(enabled); };
    for (int band = 16; band < 24; ++band) {
      settings.bandFreqIndex[band] = 100;
      settings.bandType[band] = 2;
      settings.bandQIndex[band] = 50;
    }
    settings.hpfFreqIndex[2] = 40;
    window.RefreshBandsAndCrossovers();
    ClearRecords();
  }
  void ClickReset(std::string_view button) {
    QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton);
  }
};

TEST_F(ResetTest, YesResetsTheBandsAndCoversTheWindowsForSixSeconds) {
  ClickReset("RzButton16");
  EXPECT_EQ(Titles(), std::vector<std::string>{"Tesbor"});
  const QStringList frequencies = {"19.7", "51.1", "102", "198", "500", "1000", "2000", "2997"};
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(Text("RzEdit" + std::to_string(n < 6 ? 13 + n : 97 + n - 6)), frequencies[n]);
  }
  EXPECT_EQ(Text("RzEdit40"), "0.0");
  EXPECT_EQ(Text("RzEdit102"), "1.0");
  EXPECT_TRUE(Edit("RzEdit102").isEnabledTo(&Pages()));  // once the pages are
  EXPECT_EQ(Find<QComboBox>("RzComboBox64").currentText(), "PEQ");
  EXPECT_EQ(Text("RzEdit76"), "62.5");  // the crossover stays
  EXPECT_EQ(settings.hpfFreqIndex[2], 40);
  EXPECT_EQ(settings.bandFreqIndex[21], 136);
  EXPECT_EQ(raised.size(), 8u);

  auto& box = Find<QGroupBox>("RzGroupBox6");
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.pos(), QPoint(157, 128));
  EXPECT_FALSE(Pages().isEnabled());
  EXPECT_EQ(mainAreas, std::vector<bool>{false});
  clock.AdvanceBy(3s);
  EXPECT_EQ(Find<QProgressBar>("ResetProgressBar").value(), 50);
  window.close();  // the ticks run on
  clock.AdvanceBy(3s);
  EXPECT_FALSE(box.isVisibleTo(&window));
  EXPECT_TRUE(Pages().isEnabled());
  EXPECT_EQ(mainAreas, (std::vector<bool>{false, true}));
}

TEST_F(ResetTest, NoChangesNothingAndIn2AsksUnderTheProgramsName) {
  dialogs.answerYes = false;
  const DspSettings before = settings;
  ClickReset("RzButton16");
  EXPECT_EQ(settings, before);
  EXPECT_EQ(Text("RzEdit13"), "354.0");
  EXPECT_FALSE(Find<QGroupBox>("RzGroupBox6").isVisible());
  OpenChannel(1);
  ClickReset("RzButton15");
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Tesbor", "Korvel PC Controller"}));
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(mainAreas.empty());
}

}  // namespace
}  // namespace korvel
