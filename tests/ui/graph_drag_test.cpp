/*
 * Presses, moves and releases the mouse over the response plot and checks which band point is
 * grabbed, where it comes to rest and when the drag ends. The fixture opens channel page 0 and
 * then clears the records, so that `raised` holds what the test's own gestures caused. A drag is
 * checked from several sides: the text fields, the graph point, the drawn pixel, the cursor, the
 * raised slots and the undo step.
 */
#include "eq/graph/graph_colours.h"
#include "protocol/message_catalogue.h"
#include "ui/editor_fixture.h"

namespace korvel {
namespace {

constexpr QPoint kBand1{119, 86};  // In 1 band 1 as the page shows it

QRgb BandColour(int n) {
  const Rgb c = kBandColours[n];
  return qRgb(c.red, c.green, c.blue) & 0xffffff;
}

struct GraphDragTest : EditorFixture {
  GraphDragTest() {
    window.OpenChannelPage(0);
    ClearRecords();
  }
  Qt::CursorShape Cursor() const { return view.graph.cursor().shape(); }
  GraphPoint Point(int band) const { return session.graph().points[band]; }
};

TEST_F(GraphDragTest, GrabsCloserThanEightPixelsAndFillsTheFieldsWhileDragging) {
  // Exactly eight pixels away already misses, so the move and release that follow drag nothing.
  Press(kBand1 - QPoint(8, 0));
  MoveTo({400, 87});
  Release({700, 150});
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);

  MoveTo(kBand1 - QPoint(7, 0));  // hovering
  EXPECT_EQ(Cursor(), Qt::OpenHandCursor);
  Press(kBand1 - QPoint(7, 0));
  EXPECT_EQ(Cursor(), Qt::ClosedHandCursor);
  MoveTo({400, 87});
  EXPECT_EQ(Text("RzEdit1"), "250");
  EXPECT_EQ(Text("RzEdit25"), "0");
  // The point jumps to the pointer: the seven pixels between press and centre are not kept, or x
  // would come out near 407.
  EXPECT_EQ(Point(0), (GraphPoint{401, 86}));  // snapped to 250 Hz
  EXPECT_EQ(view.Pixel(401, 86), BandColour(0));
  MoveTo({400, 86});
  EXPECT_EQ(Text("RzEdit25"), "0.2");
  // Parentheses make two copies of the slot, one for each move; braces would list the number 2
  // itself.
  EXPECT_EQ(raised, std::vector<int>(2, BandSlot(0)));
  Release({401, 86});
  EXPECT_EQ(Cursor(), Qt::OpenHandCursor);
  MoveTo({700, 150});
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(GraphDragTest, PastTheEdgesThePointSlidesAlongThem) {
  Press(kBand1, Qt::RightButton);  // any button grabs
  MoveTo({920, 120});
  EXPECT_EQ(Text("RzEdit1"), "20100");
  EXPECT_EQ(Point(0).x, 888);
  MoveTo({960, 32});
  EXPECT_EQ(Text("RzEdit25"), "12");
  EXPECT_EQ(Point(0), (GraphPoint{888, 30}));
  EXPECT_EQ(view.Pixel(888, 30), BandColour(0));
  MoveTo({-20, -20});  // off the plot: the held point stays in its corner
  EXPECT_EQ(Text("RzEdit1"), "20100");
  EXPECT_EQ(Text("RzEdit25"), "12");
  EXPECT_EQ(Point(0), (GraphPoint{888, 30}));
  MoveTo({97, 198});
  EXPECT_EQ(Text("RzEdit1"), "19.7");
  EXPECT_EQ(Text("RzEdit25"), "-24");
  EXPECT_EQ(settings.bandPeqGainIndex[0], 0);
}

TEST_F(GraphDragTest, AMoveWithNoButtonHeldEndsADragWhoseReleaseWasLost) {
  Press(kBand1);
  MoveTo({300, 60});
  // Built by hand because its buttons must be empty. Only the move before it may raise the slot.
  QMouseEvent hover(QEvent::MouseMove, QPointF(500, 120), view.graph.mapToGlobal(QPointF(500, 120)),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&view.graph, &hover);
  MoveTo({600, 150});
  EXPECT_EQ(raised, std::vector<int>{BandSlot(0)});
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);
}

// A box opens (the window is deactivated) or the plot hides in the middle
// of a drag: no release will come, so the drag's step ends there.
TEST_F(GraphDragTest, ABoxOrAHiddenPlotEndsTheDragAndItsStep) {
  for (const QEvent::Type lost : {QEvent::WindowDeactivate, QEvent::Hide}) {
    Press(kBand1);
    MoveTo({300, 60});
    ASSERT_TRUE(session.stepOpen());
    QEvent event(lost);
    QApplication::sendEvent(&view.graph, &event);
    EXPECT_FALSE(session.stepOpen()) << lost;
    EXPECT_TRUE(session.history().canUndo());
    ClearRecords();
    MoveTo({600, 150});
    EXPECT_TRUE(raised.empty()) << "the point is no longer held";
    // Undo puts the point back at kBand1, where the second round presses again.
    ASSERT_TRUE(session.Undo());
    ClearRecords();
  }
}

TEST_F(GraphDragTest, OverlappingPointsGrabTheLowerBand) {
  settings.bandFreqIndex[1] = 2;  // band 2 right beside band 1
  window.RefreshBandsAndCrossovers();
  session.RecomputeGraph();
  window.OpenChannelPage(0);
  ASSERT_LT(Point(1).x - Point(0).x, 8);
  // The press is right on band 2's point, yet band 1 wins: nearness does not decide.
  Press({Point(1).x, 86});
  MoveTo({300, 60});
  EXPECT_EQ(session.graph().selectedBand, 0);
  EXPECT_EQ(Text("RzEdit2"), "20.9");
  EXPECT_NE(Text("RzEdit1"), "19.7");
}

TEST_F(GraphDragTest, NothingMovesInShowAllModeOrOnTheGainPage) {
  window.OpenGainPage();
  Press(kBand1);
  MoveTo({500, 60});
  // Closing the editor returns the plot to show-all mode for the second attempt.
  window.close();
  Press(kBand1);
  MoveTo({500, 60});
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);
  EXPECT_EQ(Text("RzEdit1"), "19.7");
  EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace korvel
