/*
 * Drives the editor window with simulated mouse input and checks what reaches the simulated
 * processor. An edit changes the settings model and raises a slot, the link sends raised slots as
 * the simulated clock advances, and the engine stores what arrives. A test therefore acts,
 * advances the clock, and then compares the frames recorded by the serial port, the engine's
 * settings and the editor's model. Raised slots stay queued until the clock moves.
 */
#include <QPushButton>

#include "protocol/message_catalogue.h"
#include "support/processor_rig.h"
#include "ui/editor_fixture.h"

namespace korvel {
namespace {

// The editor window over the link, connected to the simulated processor
// at the true pace, all on simulated time.
class EditorLinkTest : public ProcessorRig, protected EditorHarness {
 protected:
  EditorLinkTest()
      : EditorHarness(settings, clock, [this](int slot) { link.BuildAndRaise(slot); }) {}

  void SetUp() override { ASSERT_TRUE(ConnectToProcessor()); }

  // Band writes sent since the time: when, and d0..d7.
  struct BandWrite {
    Microseconds time;
    std::vector<int> data;
  };
  std::vector<BandWrite> BandWritesSince(Microseconds since, int channel, int groupByte) const {
    std::vector<BandWrite> writes;
    for (const auto& sent : serial.sent) {
      const std::string& text = sent.text;
      // Two hex digits make a byte, so characters 8 and 9 are byte 4, and d0 starts at character
      // 20, byte 10. The length test comes before the substr calls and keeps them in range.
      if (sent.time <= since || text.size() != 40 || text.substr(8, 2) != "A1") continue;
      if (*HexToInt(text.substr(12, 2)) != channel || *HexToInt(text.substr(14, 2)) != groupByte) {
        continue;
      }
      std::vector<int> data;
      for (int i = 0; i < 8; ++i) data.push_back(*HexToInt(text.substr(20 + 2 * i, 2)));
      writes.push_back({sent.time, data});
    }
    return writes;
  }
};

TEST_F(EditorLinkTest, ADragSendsTheBandAtTheChainsPaceWithTheValuesOfItsMoment) {
  window.OpenChannelPage(0);
  const Microseconds start = clock.Now();
  struct Moment {
    Microseconds time;
    int frequency;
    int gain;
  };
  std::vector<Moment> moments;
  Press({119, 86});
  for (int move = 1; move <= 50; ++move) {
    clock.AdvanceBy(40ms);
    MoveTo({119 + 10 * move, 86 + move});
    moments.push_back({clock.Now(), settings.bandFreqIndex[0], settings.bandPeqGainIndex[0]});
  }
  Release({619, 136});
  clock.AdvanceBy(1s);

  const auto writes = BandWritesSince(start, 0, 2);  // In 1 band 1
  // Fifty moves over 2 s give at most five writes: a slot raised again before it is sent goes out
  // once, with its newest values.
  EXPECT_GE(writes.size(), 3u);
  EXPECT_LE(writes.size(), 5u);
  for (const BandWrite& write : writes) {
    // The values of the last move before the frame left.
    auto moment = std::find_if(moments.rbegin(), moments.rend(),
                               [&](const Moment& m) { return m.time < write.time; });
    ASSERT_NE(moment, moments.rend());
    EXPECT_EQ(write.data[0], moment->frequency);
    // The low byte comes first, and << binds before |: d2 = 0x96 and d3 = 0 give 150.
    EXPECT_EQ(write.data[2] | write.data[3] << 8, moment->gain);
  }
  EXPECT_EQ(engine.settings().bandFreqIndex[0], moments.back().frequency);
  EXPECT_EQ(engine.settings().bandPeqGainIndex[0], moments.back().gain);
  EXPECT_EQ(engine.settings().bandFreqIndex[0], settings.bandFreqIndex[0]);
}

TEST_F(EditorLinkTest, AResetSendsTheEightBandsThroughTheSendChain) {
  for (int band = 16; band < 24; ++band) settings.bandFreqIndex[band] = 200;
  // Written straight into the model, so it raises nothing; the exact slot list below would fail if
  // the reset also sent this crossover.
  settings.hpfFreqIndex[2] = 30;
  window.RefreshBandsAndCrossovers();
  dialogs.answerYes = true;
  window.OpenChannelPage(2);
  const Microseconds start = clock.Now();
  QTest::mouseClick(&Find<QPushButton>("RzButton16"), Qt::LeftButton);
  for (int slot = BandSlot(16); slot <= BandSlot(23); ++slot) {
    EXPECT_TRUE(link.sendQueue().IsRaised(slot)) << slot;
  }
  clock.AdvanceBy(6s);
  std::vector<int> bandSlots;
  for (int band = 16; band < 24; ++band) bandSlots.push_back(BandSlot(band));
  EXPECT_EQ(ParameterSlotsSentSince(start), bandSlots);
  DspSettings expected = engine.settings();
  // The engine's own state is the base, so the comparison fails only if bands 16 to 23 are not at
  // their reset values.
  for (int band = 16; band < 24; ++band) expected.ResetBand(band);
  EXPECT_EQ(engine.settings(), expected);
  EXPECT_EQ(engine.settings().bandFreqIndex, settings.bandFreqIndex);
  EXPECT_TRUE(Pages().isEnabled());
}

}  // namespace
}  // namespace korvel
