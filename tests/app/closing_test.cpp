/*
 * Tests what closing the program does with edits still on their way to the processor: it ends at
 * once when none wait, sends queued ones first, and asks before giving up ones the link can no
 * longer send. The callback given to closing only counts in ends, so a test can close again after
 * an end. Time moves when a test advances the clock, which lets the tests bound how long a close
 * takes.
 */
#include "app/closing.h"

#include <gtest/gtest.h>

#include "support/link_fixture.h"
#include "ui/scripted_dialogs.h"

namespace korvel {
namespace {

class ClosingTest : public LinkFixture {
 protected:
  ScriptedDialogs dialogs;
  int ends = 0;
  Closing closing{link, dialogs, [this] { ++ends; }};

  void RaiseBands(int count) {
    for (int band = 0; band < count; ++band) {
      settings.bandPeqGainIndex[band] = 100 + band;
      link.BuildAndRaise(BandSlot(band));
    }
  }
};

TEST_F(ClosingTest, EndsAtOnceWithNothingQueuedOrNoLink) {
  closing.OnClose();
  EXPECT_EQ(ends, 1);
  ConnectFully();
  clock.AdvanceBy(1s);
  closing.OnClose();
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(ClosingTest, WhatIsQueuedGoesOutFirstAndASecondCloseEndsAtOnce) {
  ConnectFully();
  clock.AdvanceBy(1s);
  RaiseBands(3);
  const Microseconds closed = clock.Now();
  closing.OnClose();
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(ui.progressBoxShown);
  ASSERT_TRUE(clock.AdvanceUntil([&] { return ends == 1; }, 3s));
  EXPECT_EQ(SentSince(closed).size(), 3u) << "the three bands, no poll between";
  // Three sends at 510 ms and 300 ms to spare: 1830 ms at most.
  EXPECT_LE(clock.Now() - closed, 3 * 510ms + 300ms);
  EXPECT_FALSE(ui.progressBoxShown);
  EXPECT_TRUE(dialogs.questions.empty());

  // The end above is already counted, so 2 means these two closes add one between them.
  RaiseBands(3);
  closing.OnClose();
  clock.AdvanceBy(100ms);
  closing.OnClose();
  EXPECT_EQ(ends, 2);
}

// A connect that times out leaves an edit made during it unsent.
TEST_F(ClosingTest, EditsTheLinkCanNoLongerSendAreNamedAndTheUserMayStay) {
  link.OnConnectButton();
  clock.AdvanceBy(100ms);  // the port opens after the connect's pause
  // Indexes count from 0: limiter 1 is Out 2 in the question below, and band 0 is In 1 band 1.
  settings.limiterRatio[1] = 3;
  link.BuildAndRaise(LimiterSlot(1));
  RaiseBands(1);
  clock.AdvanceBy(3s);
  ASSERT_FALSE(link.linkReady());

  closing.OnClose();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0].second,
            "These edits did not reach the processor: Out 2 limiter, In 1 band 1.\n"
            "Quit anyway?");
  EXPECT_EQ(ends, 0) << "No: the program stays";
  dialogs.answerYes = true;
  closing.OnClose();
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace korvel
