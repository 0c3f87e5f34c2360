#include "controller/change_sender.h"

#include <gtest/gtest.h>

#include "editing/editing_session.h"
#include "editing/recording_view.h"
#include "support/processor_rig.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

TEST(FasterRouteTest, OneGroupGoesAloneOverSerialAndElseTheImageIsSooner) {
  EXPECT_EQ(FasterRoute(0, false), SendRoute::Nothing);
  EXPECT_EQ(FasterRoute(1, false), SendRoute::Groups);
  EXPECT_EQ(FasterRoute(2, false), SendRoute::Image);
  EXPECT_EQ(FasterRoute(1, true), SendRoute::Image);
  // The pause after the header, then 554 bytes at 9600 baud.
  EXPECT_EQ(std::chrono::duration_cast<Milliseconds>(ImageWireTime(false)), 676ms);
  // The pick and Timer7's wait, 20 bytes; Timer4's pause between two.
  EXPECT_EQ(std::chrono::duration_cast<Milliseconds>(GroupsWireTime(2, false)), 761ms);
}

// A restore (ApplySettings) and its undo against the simulated processor:
// whichever route, the processor ends up holding the model.
struct ChangeSenderTest : ProcessorRig {
  RecordingView view;
  SettingsEditor editor{settings, &clock,
                        [this](const std::vector<int>& changed, ChangeOrigin origin) {
                          routes.push_back(sender.Send(changed, origin));
                        }};
  EditingSession session{editor, view};
  ChangeSender sender{settings, link};
  std::vector<SendRoute> routes;
  bool Drained() {
    return clock.AdvanceUntil([&] { return link.Idle(); }, 30s);
  }
};

TEST_F(ChangeSenderTest, ARestoreAndItsUndoReachTheProcessorByTheFasterRoute) {
  ASSERT_TRUE(ConnectToProcessor());
  editor.StartNewHistory();
  const DspSettings connected = settings;
  DspSettings snapshot = settings;
  for (int band = 0; band < kBandCount; band += 3) snapshot.bandQIndex[band] = 7;
  snapshot.mute[4] = 1;

  session.SetGain(2, 50);  // queued, not yet sent: the image must not be undone by it
  session.ApplySettings(snapshot, "Restore Snapshot 1, 14:05");
  EXPECT_EQ(routes, (std::vector{SendRoute::Groups, SendRoute::Image}));
  EXPECT_EQ(settings, snapshot);
  EXPECT_TRUE(ui.progressBoxShown);
  ASSERT_TRUE(Drained());
  clock.AdvanceBy(1s);
  EXPECT_EQ(ui.progressPercents.back(), 100);
  EXPECT_FALSE(ui.progressBoxShown);
  EXPECT_EQ(engine.settings(), snapshot);
  EXPECT_EQ(session.history().undoName(), "Restore Snapshot 1, 14:05");

  ASSERT_TRUE(session.Undo());
  ASSERT_TRUE(Drained());
  clock.AdvanceBy(1s);
  DspSettings gainEdited = connected;
  gainEdited.gainIndex[2] = 50;
  EXPECT_EQ(engine.settings(), gainEdited);
  EXPECT_EQ(settings, gainEdited);

  session.Undo();  // one group: through the send chain
  EXPECT_EQ(routes.back(), SendRoute::Groups);
  ASSERT_TRUE(Drained());
  clock.AdvanceBy(1s);
  EXPECT_EQ(engine.settings(), connected);
}

}  // namespace
}  // namespace korvel
