/*
 * Checks a timed reset of one channel's filters. Start resets the eight bands and sends them at
 * once, then the clock drives a progress display for six seconds, during which another Start is
 * ignored. The model is finished long before the display is, so running says nothing about pending
 * edits.
 */
#include "editing/filter_reset.h"

#include "clock/virtual_clock.h"
#include "editing/editing_fixture.h"
#include "protocol/message_catalogue.h"

namespace korvel {
namespace {

using namespace std::chrono_literals;

struct FilterResetTest : EditingFixture {
  VirtualClock clock;
  std::vector<bool> running;
  std::vector<int> progress;
  FilterReset reset{session,
                    clock,
                    {[this](bool on) { running.push_back(on); },
                     [this](int percent) { progress.push_back(percent); }}};
};

TEST_F(FilterResetTest, ResetsAndSendsTheEightBandsWhileTheBoxShowsSixSeconds) {
  for (int band = 16; band < 24; ++band) {
    settings.bandFreqIndex[band] = 200;
    settings.bandType[band] = 1;
    settings.bandShelfGainIndex[band] = 10;
    settings.bandQIndex[band] = 90;
  }
  // The crossover and the first band of the next channel are set away from their defaults, so a
  // reset reaching too far would show.
  settings.hpfFreqIndex[2] = 50;
  settings.lpfType[2] = 7;
  settings.bandFreqIndex[24] = 3;
  const DspSettings before = settings;

  reset.Start(2);  // Out 1
  EXPECT_EQ(running, std::vector<bool>{true});
  std::vector<int> bandSlots;
  for (int band = 16; band < 24; ++band) bandSlots.push_back(BandSlot(band));
  EXPECT_EQ(raised, bandSlots);
  EXPECT_EQ(view.calls, std::vector<std::string>(8, "channel 2"));
  EXPECT_EQ(session.graph().selectedBand, 23);
  DspSettings expected = before;
  for (int band = 16; band < 24; ++band) expected.ResetBand(band);
  EXPECT_EQ(settings, expected);  // crossover and other channels untouched

  reset.Start(3);  // ignored while running
  EXPECT_EQ(raised.size(), 8u);
  clock.AdvanceBy(5999ms);
  EXPECT_TRUE(reset.running());
  EXPECT_EQ(running.size(), 1u);
  clock.AdvanceBy(1ms);
  EXPECT_FALSE(reset.running());
  EXPECT_EQ(running, (std::vector<bool>{true, false}));
  // The display starts at 0 and gains 5 percent per tick: 20 ticks over 6000 ms, one every 300 ms,
  // make 21 reports.
  std::vector<int> percents = {0};
  for (int tick = 1; tick <= 20; ++tick) percents.push_back(5 * tick);
  EXPECT_EQ(progress, percents);
  clock.AdvanceBy(1s);
  EXPECT_EQ(progress.size(), 21u);
}

}  // namespace
}  // namespace korvel
