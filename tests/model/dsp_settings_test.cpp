/*
 * Checks the settings model in memory: the values a new DspSettings starts with, the delay as two
 * bytes, the two gains behind a band, and the channel copies. Scramble writes the same values
 * whichever channel it gets, so after a copy the target must equal a channel scrambled directly,
 * and operator== compares the whole objects. Bands lie in flat arrays reached through BandIndexOf,
 * while mix and limiter fields are indexed by output number.
 */
#include "model/dsp_settings.h"

#include <gtest/gtest.h>

#include "model/hex.h"

namespace korvel {
namespace {

TEST(DspSettings, DefaultsOfEveryChannel) {
  const DspSettings s;
  for (int c = 0; c < kChannelCount; ++c) {
    EXPECT_EQ(s.mute[c], 0);
    EXPECT_EQ(s.polarity[c], 0);
    EXPECT_EQ(s.gainIndex[c], 120);
    EXPECT_EQ(s.delaySteps[c], 0);
    EXPECT_EQ(s.hpfFreqIndex[c], 0);
    EXPECT_EQ(s.hpfType[c], 0);
    EXPECT_EQ(s.lpfFreqIndex[c], 240);
    EXPECT_EQ(s.lpfType[c], 0);
    for (int n = 0; n < kBandsPerChannel; ++n) {
      const int b = BandIndexOf(c, n);
      EXPECT_EQ(s.bandFreqIndex[b], (std::array{0, 33, 57, 80, 112, 136, 160, 174})[n]);
      EXPECT_EQ(s.bandType[b], 0);
      EXPECT_EQ(s.bandPeqGainIndex[b], 120);
      EXPECT_EQ(s.bandShelfGainIndex[b], 120);
      EXPECT_EQ(s.bandQIndex[b], 4);
    }
  }
  for (int o = 0; o < kOutputCount; ++o) {
    EXPECT_EQ(s.mixSource[o], 1);
    EXPECT_EQ(s.limiterThreshold[o] + s.limiterAttack[o] + s.limiterRelease[o] + s.limiterRatio[o],
              0);
  }
}

TEST(DspSettings, DelayBytes) {
  DspSettings s;
  s.SetDelay(0, 8191);
  // 8191 is 0x1FFF, so it splits into 0xFF and 0x1F; 1440 is 0x05A0 and splits into 0xA0 and 0x05.
  EXPECT_EQ(LowByte(s.delaySteps[0]), 0xFF);
  EXPECT_EQ(HighByte(s.delaySteps[0]), 0x1F);
  s.SetDelay(2, 1440);
  EXPECT_EQ(LowByte(s.delaySteps[2]), 0xA0);
  EXPECT_EQ(HighByte(s.delaySteps[2]), 0x05);
}

TEST(DspSettings, BandTypeChoosesWhichGainIsInForce) {
  DspSettings s;
  const int band = BandIndexOf(3, 2);
  s.SetActiveBandGain(band, 150);  // PEQ
  s.bandType[band] = 1;            // LS
  // The 150 went to the PEQ gain, so switching the type uncovers the shelf gain, still at its
  // default of 120. Neither value is lost when the type changes back.
  EXPECT_EQ(s.ActiveBandGain(band), 120);
  s.SetActiveBandGain(band, 60);
  s.bandType[band] = 0;
  EXPECT_EQ(s.ActiveBandGain(band), 150);
  s.bandType[band] = 2;  // HS shares the shelf gain
  EXPECT_EQ(s.ActiveBandGain(band), 60);
  EXPECT_EQ(s.bandPeqGainIndex[band], 150);
  EXPECT_EQ(s.bandShelfGainIndex[band], 60);
}

// Sets every field of a channel (and its output fields) to values that differ
// from the defaults, so a copy that misses a field shows it.
void Scramble(DspSettings& s, int c) {
  s.mute[c] = 1;
  s.polarity[c] = 1;
  s.gainIndex[c] = 33;
  s.delaySteps[c] = 700;
  s.hpfFreqIndex[c] = 40;
  s.hpfType[c] = 5;
  s.lpfFreqIndex[c] = 200;
  s.lpfType[c] = 7;
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int b = BandIndexOf(c, n);
    s.bandFreqIndex[b] = 10 + n;
    s.bandType[b] = n % 3;
    s.bandPeqGainIndex[b] = 20 + n;
    s.bandShelfGainIndex[b] = 30 + n;
    s.bandQIndex[b] = 40 + n;
  }
  if (IsOutputChannel(c)) {
    const int o = ChannelToOutput(c);
    s.mixSource[o] = 3;
    s.limiterThreshold[o] = 12;
    s.limiterAttack[o] = 50;
    s.limiterRelease[o] = 4;
    s.limiterRatio[o] = 8;
  }
}

TEST(DspSettings, InputCopyLeavesTheGain) {
  DspSettings s;
  Scramble(s, 0);
  s.CopyInputChannel(0, 1);
  DspSettings expected;
  Scramble(expected, 0);
  Scramble(expected, 1);
  // Channel 1 of s was never scrambled, so its gain must still be the default after the copy.
  expected.gainIndex[1] = 120;
  EXPECT_EQ(s, expected);
}

TEST(DspSettings, OutputCopyTakesGainRoutingAndLimiter) {
  DspSettings s;
  Scramble(s, 2);
  // The arguments are output numbers, not channel numbers: outputs 0 and 1 are channels 2 and 3,
  // which is why those two are scrambled here.
  s.CopyOutputChannel(0, 1);
  DspSettings expected;
  Scramble(expected, 2);
  Scramble(expected, 3);
  EXPECT_EQ(s, expected);
}

}  // namespace
}  // namespace korvel
