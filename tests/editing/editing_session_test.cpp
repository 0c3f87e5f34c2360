/*
 * Checks what an edit or a page change does to three things: the settings, the slots raised for
 * sending and the redraws asked of the view. Calls on the session or the editor write to one
 * shared model, while slots and redraws are recorded in order, so a test can compare whole
 * sequences and notice an extra call as well as a lacking one. Which redraw follows a page change
 * depends on the plot's state: a channel is plotted alone while it is focused and the editor is
 * shown, otherwise the plot is show-all. Choosing pages and hiding or showing curves sends
 * nothing.
 */
#include "editing/editing_session.h"

#include <gtest/gtest.h>

#include "editing/recording_view.h"
#include "protocol/message_catalogue.h"
#include "support/each_slot.h"

namespace korvel {
namespace {

// Most tests compare the records without clearing them first, so building the editor and the
// session must raise no slot and ask for no redraw.
struct EditingSessionTest : ::testing::Test {
  DspSettings settings;
  RecordingView view;
  std::vector<int> raised;
  SettingsEditor editor{settings, nullptr, EachSlot([this](int slot) { raised.push_back(slot); })};
  EditingSession session{editor, view};
};

TEST_F(EditingSessionTest, StripTogglesWriteTheModelAndRaiseTheChannelSettings) {
  EXPECT_EQ(session.ToggleMute(0), 1);
  EXPECT_EQ(session.ToggleMute(0), 0);
  // A 2 does not count as inverted: the toggle makes it 1, where treating any nonzero byte as on
  // would give 0.
  settings.polarity[3] = 2;  // any byte from an image
  EXPECT_EQ(session.TogglePolarity(3), 1);
  // Each toggle raises its slot, also the second one that brings the mute back. Bare numbers
  // notice a change in the slot numbering, which the slot functions would simply follow.
  EXPECT_EQ(raised, (std::vector<int>{1, 1, 8}));
}

// The editor is called directly here, so the session has to learn of the change from it and ask
// for the strip's redraw.
TEST_F(EditingSessionTest, AMuteNoButtonWroteIsShownOnTheStrip) {
  editor.SetMuteWithoutStep(3, true);
  EXPECT_EQ(view.calls, std::vector<std::string>{"mute and polarity"});
}

// The list of Out 1 to Out 3 starts at "In 1", stored as 1, so item 2 becomes 3. Out 4's list
// starts at "OFF", stored as 0, so its item is stored unchanged. Both arguments count outputs, not
// channels.
TEST_F(EditingSessionTest, RoutingStoresItemPlusOneExceptOnOut4) {
  session.SetRouting(2, 2);
  session.SetRouting(3, 0);
  EXPECT_EQ(settings.mixSource[2], 3);
  EXPECT_EQ(settings.mixSource[3], 0);
  EXPECT_EQ(raised, (std::vector<int>{11, 14}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"routing", "routing"}));
}

// The "Out 4" box redraws what Out 4 joins; its curve is drawn only in
// show-all, and sends nothing.
TEST_F(EditingSessionTest, ShowingOut4MakesItsCurveVisibleAndRedraws) {
  session.ShowOut4(true);
  EXPECT_TRUE(session.out4Shown());
  EXPECT_TRUE(session.graph().visible[5]);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"routing", "show all"}));
  session.EditorShown();
  view.calls.clear();
  session.ShowOut4(false);
  EXPECT_FALSE(session.graph().visible[5]);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"routing"})) << "the editor's plot stays";
  EXPECT_TRUE(raised.empty());
}

TEST_F(EditingSessionTest, LimiterRaisesTheOutputsLimiterSlot) {
  // Limiters are counted by output: 0 is Out 1, although its channel index is 2.
  session.SetLimiter(0, LimiterField::Attack, 9);
  EXPECT_EQ(settings.limiterAttack[0], 9);
  EXPECT_EQ(raised, std::vector<int>{7});
}

TEST_F(EditingSessionTest, ChoosingAChannelShowsItsFirstBandAndSendsNothing) {
  // Band 24 is the first of channel 3, at eight bands to a channel. It is written past the editor,
  // so its point is right only if choosing the channel computes the graph anew.
  settings.bandPeqGainIndex[24] = 150;
  session.EditorShown();
  session.ChooseChannel(3);
  EXPECT_FALSE(view.legendEnabled);
  EXPECT_EQ(session.plot().focusedChannel, 3);
  EXPECT_EQ(view.caption, "Out 2");
  EXPECT_EQ(session.graph().selectedBand, 24);
  EXPECT_EQ(session.graph().points[24], BandPoint(kGraphGeometry, settings, 24));
  EXPECT_EQ(session.graph().PenWidth(), 1);
  EXPECT_EQ(view.calls, std::vector<std::string>{"channel 3"});
  EXPECT_TRUE(raised.empty());
}

TEST_F(EditingSessionTest, LegendIsIgnoredWhileTheEditorIsShown) {
  session.EditorShown();
  session.SetCurveVisible(0, false);
  EXPECT_TRUE(session.graph().visible[0]);
  session.EditorHidden();
  session.SetCurveVisible(0, false);
  EXPECT_FALSE(session.graph().visible[0]);
  EXPECT_EQ(view.caption, "show all");
  EXPECT_EQ(session.graph().PenWidth(), 2);
  // Four calls give two redraws: showing the editor with no channel chosen and the ignored legend
  // click add none.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"show all", "show all"}));
}

TEST_F(EditingSessionTest, GainPageFocusesNoChannel) {
  session.ChooseChannel(0);
  session.ChooseGainPage();
  EXPECT_EQ(session.plot().focusedChannel, std::nullopt);
  EXPECT_EQ(view.caption, "show all");
}

TEST_F(EditingSessionTest, BandAndCrossoverChangesRaiseTheirSlots) {
  // The band and the crossover get the values they already have, and still each is selected,
  // raised and redrawn. Band 17 is the second band of channel 2.
  editor.SetBand(17, BandValuesOf(settings, 17));
  editor.SetCrossover(2, CrossoverSide::LowPass,
                      CrossoverValuesOf(settings, 2, CrossoverSide::LowPass));
  EXPECT_EQ(session.graph().selectedBand, 17);
  EXPECT_EQ(session.graph().selectedCrossoverChannel, 2);
  EXPECT_EQ(raised, (std::vector<int>{BandSlot(17), CrossoverSlot(2)}));
  EXPECT_EQ(view.calls, (std::vector<std::string>{"channel 2", "channel 2"}));
}

TEST_F(EditingSessionTest, RecomputeEndsOnTheLastBandAndCrossover) {
  session.RecomputeGraph();
  // The recompute walks all 6 x 8 bands and every crossover, so the selection is left on the last
  // of each, and the view is asked to redraw just once.
  EXPECT_EQ(session.graph().selectedBand, 47);
  EXPECT_EQ(session.graph().selectedCrossoverChannel, 5);
  EXPECT_EQ(view.calls, std::vector<std::string>{"show all"});
}

// The one place that says which channel the plot shows alone.
TEST_F(EditingSessionTest, ThePlottedChannelIsTheFocusedOneWhileTheEditorShows) {
  // It takes both a focused channel and a shown editor. The focus outlives a hidden window, so
  // showing the editor plots channel 3 without choosing it again.
  EXPECT_EQ(session.plot().PlottedChannel(), std::nullopt);
  session.ChooseChannel(3);
  EXPECT_EQ(session.plot().PlottedChannel(), std::nullopt) << "the editor window is hidden";
  session.EditorShown();
  EXPECT_EQ(session.plot().PlottedChannel(), 3);
  session.ChooseGainPage();
  EXPECT_EQ(session.plot().PlottedChannel(), std::nullopt);
  session.ChooseChannel(5);
  EXPECT_EQ(session.plot().PlottedChannel(), 5);
  session.EditorHidden();
  EXPECT_EQ(session.plot().PlottedChannel(), std::nullopt);
}

}  // namespace
}  // namespace korvel
