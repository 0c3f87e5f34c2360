/*
 * Drives a point drag with plot pixels and checks what reaches the settings, the raised slots and
 * the view. A press picks a band of the plotted channel; each move turns x into a frequency entry
 * and y into a gain entry, writes them through the session and lets the point snap to the stored
 * values. The hold ends with the release, but also when the editor is hidden or when an undo, a
 * restore or an image needs the history. Points are computed from the settings, so a test that
 * writes settings directly sees the old points until the graph is computed again.
 */
#include "editing/point_drag.h"

#include "editing/editing_fixture.h"
#include "protocol/message_catalogue.h"

namespace korvel {
namespace {

// The editor window shown on In 1's page: band 1 stands at x 119, y 86.
struct PointDragTest : EditingFixture {
  PointDrag drag{session};

  // A press finds points only while the editor is shown with a channel chosen, and both calls must
  // come before the clearing, since choosing the channel redraws.
  PointDragTest() {
    session.EditorShown();
    session.ChooseChannel(0);
    ClearRecords();
  }
  // Reads the graph at each call, so after a move it gives the snapped place.
  GraphPoint Point(int band) const { return session.graph().points[band]; }
};

TEST_F(PointDragTest, GrabsCloserThanEightPixelsInBandOrder) {
  ASSERT_EQ(Point(0), (GraphPoint{119, 86}));
  struct Case {
    int dx, dy;
    bool grabbed;
  };
  // The reach is a square, not a circle: 7 off in both directions still grabs, while 8 off in one
  // direction does not.
  for (const Case c : {Case{-7, 0, true}, Case{-8, 0, false}, Case{7, 7, true}, Case{0, 8, false},
                       Case{0, -7, true}, Case{8, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    EXPECT_EQ(drag.Press(119 + c.dx, 86 + c.dy), c.grabbed);
    drag.Release();
  }
  // Two squares overlapping: the lower band wins.
  session.graph().points[3] = {124, 86};
  // 122 is 3 pixels from band 0 and 2 from band 3, so the nearer point loses to the lower band.
  EXPECT_EQ(drag.BandAt(122, 86), 0);
  session.graph().points[0] = {300, 300};
  EXPECT_EQ(drag.BandAt(122, 86), 3);
  EXPECT_TRUE(raised.empty());
}

TEST_F(PointDragTest, GrabsNothingWithoutADisplayedChannel) {
  session.ChooseGainPage();
  EXPECT_FALSE(drag.Press(119, 86));
  session.ChooseChannel(0);
  session.EditorHidden();  // show-all
  EXPECT_FALSE(drag.Press(119, 86));
  // A move with no point held returns nothing and writes nothing.
  EXPECT_FALSE(drag.Move(300, 100));
  EXPECT_TRUE(raised.empty());

  // Another channel's points are not this channel's.
  session.EditorShown();
  // Moves the first band of Out 2 away from x 119, so that a press at the old place could only hit
  // a point left from In 1.
  settings.bandFreqIndex[24] = 136;
  session.ChooseChannel(3);
  EXPECT_EQ(drag.BandAt(119, 86), std::nullopt);
  EXPECT_EQ(drag.BandAt(Point(24).x, Point(24).y), 24);
}

TEST_F(PointDragTest, EveryMoveSnapsSendsAndRedrawsTheBand) {
  ASSERT_TRUE(drag.Press(119, 86));
  const auto moved = drag.Move(555, 87);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->band, 0);
  EXPECT_EQ(moved->frequencyText, "1000");
  // Height 87 reads as 0 dB, whose point is drawn at 86. One pixel higher reads as 0.2 dB and is
  // drawn at 85.
  EXPECT_EQ(moved->gainText, "0");
  EXPECT_EQ(settings.bandFreqIndex[0], 136);
  EXPECT_EQ(Point(0), BandPoint(kGraphGeometry, settings, 0));
  EXPECT_EQ(Point(0).y, 86);
  EXPECT_EQ(drag.Move(555, 86)->gainText, "0.2");
  EXPECT_EQ(Point(0).y, 85);
  // Two moves give two slots and two redraws; the press adds none.
  EXPECT_EQ(raised, std::vector<int>(2, BandSlot(0)));
  EXPECT_EQ(view.calls, std::vector<std::string>(2, "channel 0"));
  drag.Release();
  EXPECT_FALSE(drag.Move(600, 100));
  EXPECT_EQ(raised.size(), 2u);
}

// A press that hits no point changes nothing, also with a point held (a
// second button pressed during a drag).
TEST_F(PointDragTest, APressBesideThePointsKeepsTheHeldOne) {
  ASSERT_TRUE(drag.Press(119, 86));
  ASSERT_TRUE(drag.Move(300, 86));
  EXPECT_FALSE(drag.Press(700, 180));
  EXPECT_TRUE(drag.dragging());
  EXPECT_EQ(session.graph().selectedBand, 0);
  // Band 0 is still the one that follows the pointer: x 555 is 1000 Hz, entry 136.
  ASSERT_TRUE(drag.Move(555, 87));
  EXPECT_EQ(settings.bandFreqIndex[0], 136);
}

// The order of the moves matters: each move outside the range follows one at its edge, and the
// edge's value must stay. The two directions are judged apart, so a move too far left still sets
// the gain.
TEST_F(PointDragTest, ACoordinateOutsideItsRangeKeepsItsLastValue) {
  ASSERT_TRUE(drag.Press(119, 86));
  EXPECT_EQ(drag.Move(889, 100)->frequencyText, "20100");
  EXPECT_EQ(Point(0).x, 888);
  EXPECT_EQ(drag.Move(2000, 100)->frequencyText, "20100");
  EXPECT_EQ(Point(0).x, 888);
  EXPECT_EQ(drag.Move(400, 32)->gainText, "12");
  EXPECT_EQ(Point(0).y, 30);
  EXPECT_EQ(drag.Move(400, 31)->gainText, "12");
  EXPECT_EQ(drag.Move(400, -50)->gainText, "12");
  EXPECT_EQ(Point(0).y, 30);
  EXPECT_EQ(drag.Move(-40, 198)->gainText, "-24");
  EXPECT_EQ(drag.Move(-40, 500)->gainText, "-24");
  // Left of 20 Hz the lowest entry; the point snaps back onto it.
  EXPECT_EQ(drag.Move(97, 100)->frequencyText, "19.7");
  EXPECT_EQ(Point(0).x, 119);
  EXPECT_EQ(drag.Move(96, 100)->frequencyText, "19.7");
}

TEST_F(PointDragTest, AShelfIsDraggedOnItsShelfGain) {
  // The band's type decides which of its two gains a drag writes. Both start at 120, which is how
  // the untouched one is recognised below.
  settings.bandType[2] = 2;
  ASSERT_TRUE(drag.Press(Point(2).x, Point(2).y));
  drag.Move(Point(2).x, 40);
  EXPECT_NE(settings.bandShelfGainIndex[2], 120);
  EXPECT_EQ(settings.bandPeqGainIndex[2], 120);
}

TEST_F(PointDragTest, ClosingTheEditorUnderAHeldPointEndsTheDrag) {
  ASSERT_TRUE(drag.Press(119, 86));
  session.EditorHidden();
  // Hiding the editor redraws, and only what the move does is to be counted.
  ClearRecords();
  EXPECT_FALSE(drag.Move(400, 100));
  EXPECT_FALSE(drag.dragging());
  EXPECT_TRUE(raised.empty());
}

// The release was lost (a box took it): an undo, a restore or an image
// ends the drag first, as its release would, instead of doing nothing.
TEST_F(PointDragTest, WhatNeedsTheWholeHistoryEndsAHeldDragFirst) {
  const int before = settings.bandFreqIndex[0];
  const struct {
    const char* name;
    std::function<void()> act;
    std::function<void()> check;
  } cases[] = {
      {"undo", [&] { EXPECT_TRUE(session.Undo()); },
       [&] { EXPECT_EQ(settings.bandFreqIndex[0], before) << "the whole drag undone"; }},
      {"restore", [&] { session.ApplySettings(DspSettings{}, "Restore Snapshot 1"); },
       [&] {
         EXPECT_EQ(settings, DspSettings{});
         EXPECT_EQ(session.history().undoName(), "Restore Snapshot 1");
       }},
      {"image", [&] { session.editor().TakeImage(DspSettings{}); },
       [&] { EXPECT_FALSE(session.history().canUndo()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The place is read again for each case, because the case before may have moved the point.
    ASSERT_TRUE(drag.Press(Point(0).x, Point(0).y));
    ASSERT_TRUE(drag.Move(555, 87));
    c.act();
    EXPECT_FALSE(session.stepOpen());
    EXPECT_FALSE(drag.dragging());
    c.check();
    ClearRecords();
    EXPECT_FALSE(drag.Move(600, 100)) << "the point is no longer held";
    EXPECT_TRUE(raised.empty());
    // If the drag's step were still open, this edit would fall into it and the undo would be
    // refused. Undoing it also leaves the gain as it was for the next case.
    session.SetGain(2, 50);
    EXPECT_TRUE(session.Undo()) << "a later edit is a step of its own";
  }
}

}  // namespace
}  // namespace korvel
