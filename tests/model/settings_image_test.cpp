/*
 * Fixes the text form of the settings, 564 bytes written as 1128 hexadecimal characters, by
 * encoding and decoding it and looking at known positions. The image has a 10-byte header, two
 * input blocks of 80 bytes, four output blocks of 88, 40 bytes left at zero, a checksum byte and
 * AA. Decoding ignores what the header and checksum say but demands the exact length and valid
 * digits. LimitTableIndexes is a separate step that brings table indexes into range.
 */
#include "model/settings_image.h"

#include <gtest/gtest.h>

#include <random>

#include "model/hex.h"
#include "model/settings_fields.h"

namespace korvel {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text += HexByte(b);
  return text;
}

std::string DefaultBands() {
  std::string text;
  for (int f : {0x00, 0x21, 0x39, 0x50, 0x70, 0x88, 0xA0, 0xAE}) {
    text += Bytes({f, 0x00, 0x78, 0x00, 0x78, 0x00, 0x04, 0x00});
  }
  return text;
}

TEST(SettingsImage, DefaultModelByteForByte) {
  const std::string input =
      Bytes({0, 0, 0x78, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0, 0, 0, 0, 0}) + DefaultBands();
  // An output block differs from an input block in its fourth byte, the mix source with default 1,
  // and in the eight limiter bytes ahead of the bands.
  const std::string output = Bytes({0, 0, 0x78, 1, 0, 0, 0, 0, 0, 0, 0xF0, 0, 0, 0, 0, 0}) +
                             std::string(16, '0') + DefaultBands();
  std::string expected = "A5A5A500520028000228" + input + input;
  for (int o = 0; o < kOutputCount; ++o) expected += output;
  expected += std::string(82, '0') + "AA";
  ASSERT_EQ(expected.size(), 1128u);
  EXPECT_EQ(EncodeSettingsImage(DspSettings()), expected);

  DspSettings decoded;
  // Moves the target away from the defaults; otherwise a decoder that wrote nothing would still
  // compare equal.
  decoded.gainIndex.fill(0);
  ASSERT_TRUE(DecodeSettingsImage(expected, decoded));
  EXPECT_EQ(decoded, DspSettings());
}

DspSettings RandomSettings(unsigned seed) {
  std::mt19937 random(seed);
  DspSettings s;
  ForEachSettingsField(s, [&](std::string_view, auto values, int maximum) {
    // The field arrives by value but is written through references, so it has to be a view into s.
    // A copy would leave s at its defaults and empty the round trip of meaning.
    for (auto& v : values) v = std::uniform_int_distribution<int>(0, maximum)(random);
  });
  return s;
}

TEST(SettingsImage, RoundTripKeepsEveryFieldButUnroutedOut1To3) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    DspSettings original = RandomSettings(seed);
    original.delaySteps[0] = 8191;
    original.mixSource = {0, 2, 0, 0};
    DspSettings decoded;
    ASSERT_TRUE(DecodeSettingsImage(EncodeSettingsImage(original), decoded));
    DspSettings expected = original;
    // Decoding turns a mix source of 0 into 1 for the first three outputs and keeps it for the
    // fourth, so {0, 2, 0, 0} comes back as {1, 2, 1, 0}.
    expected.mixSource = {1, 2, 1, 0};
    EXPECT_EQ(decoded, expected) << "seed " << seed;
  }
  DspSettings s;
  s.SetDelay(0, 8191);
  EXPECT_EQ(EncodeSettingsImage(s).substr(28, 4), "FF1F");
}

TEST(SettingsImage, LandmarkPositions) {
  DspSettings s;
  s.mute[0] = 0x11;
  s.bandQIndex[47] = 0x22;
  s.mixSource[0] = 3;
  s.limiterThreshold[0] = 0x33;
  s.limiterRatio[0] = 0x44;
  const std::string text = EncodeSettingsImage(s);
  EXPECT_EQ(text.substr(20, 2), "11");      // characters 21-22
  EXPECT_EQ(text.substr(346, 2), "03");     // 347-348
  EXPECT_EQ(text.substr(372, 2), "33");     // 373-374
  EXPECT_EQ(text.substr(378, 2), "44");     // 379-380
  EXPECT_EQ(text.substr(1040, 2), "22");    // 1041-1042
  EXPECT_EQ(text.substr(1124, 4), "00AA");  // checksum left at 00
}

TEST(SettingsImage, AnyHeaderAndChecksumDecodeAlike) {
  DspSettings original = RandomSettings(7);
  std::string text = EncodeSettingsImage(original);
  std::string slotImage = text;
  slotImage.replace(8, 6, "520729");  // a stored-slot reply
  slotImage.replace(1124, 2, "5C");
  DspSettings a, b;
  ASSERT_TRUE(DecodeSettingsImage(text, a));
  ASSERT_TRUE(DecodeSettingsImage(slotImage, b));
  EXPECT_EQ(a, b);
}

TEST(SettingsImage, UnroutedOut2BecomesIn1ButOut4StaysOff) {
  std::string text = EncodeSettingsImage(DspSettings());
  // Output blocks start at byte 170 and are 88 bytes long: the second starts at 170 + 88 = 258,
  // the fourth at 170 + 3 * 88 = 434. The mix source is at offset 3, and two characters make a
  // byte.
  const int out2Mix = 2 * (258 + 3);
  const int out4Mix = 2 * (434 + 3);
  text.replace(out2Mix, 2, "00");
  text.replace(out4Mix, 2, "00");
  DspSettings s;
  ASSERT_TRUE(DecodeSettingsImage(text, s));
  EXPECT_EQ(s.mixSource[1], 1);
  EXPECT_EQ(s.mixSource[3], 0);
}

TEST(SettingsImage, RejectsTextThatIsNoImage) {
  DspSettings s;
  s.gainIndex[0] = 7;
  const std::string good = EncodeSettingsImage(DspSettings());
  std::string badPair = good;
  badPair[600] = 'G';
  for (const std::string& bad : {good.substr(1), good + "0", badPair, std::string()}) {
    EXPECT_FALSE(DecodeSettingsImage(bad, s));
  }
  // The gain of channel 0 stands at character 24, well before the bad pair at 600. A decoder that
  // stored fields while still checking would have replaced this 7 with 120.
  EXPECT_EQ(s.gainIndex[0], 7);
}

TEST(SettingsImage, LimitingPullsTableIndexesOnly) {
  DspSettings s;
  s.gainIndex.fill(255);
  s.bandFreqIndex.fill(243);
  s.bandType.fill(9);
  s.bandPeqGainIndex.fill(400);
  s.bandShelfGainIndex.fill(-3);
  s.bandQIndex.fill(200);
  s.hpfFreqIndex.fill(241);
  s.lpfFreqIndex.fill(250);
  s.hpfType.fill(12);
  s.lpfType.fill(255);
  s.mute.fill(9);
  s.delaySteps.fill(60000);
  s.limiterAttack.fill(200);
  s.mixSource.fill(7);
  // Frequencies stop at 240 although the table has entries up to 243. Mute, delay, limiter and mix
  // source must come through unchanged, even with values as odd as 9 or 60000.
  LimitTableIndexes(s);
  for (int c = 0; c < kChannelCount; ++c) {
    EXPECT_EQ(s.gainIndex[c], 240);
    EXPECT_EQ(s.hpfFreqIndex[c], 240);
    EXPECT_EQ(s.lpfFreqIndex[c], 240);
    EXPECT_EQ(s.hpfType[c], 11);
    EXPECT_EQ(s.lpfType[c], 11);
    EXPECT_EQ(s.mute[c], 9);
    EXPECT_EQ(s.delaySteps[c], 60000);
  }
  for (int b = 0; b < kBandCount; ++b) {
    EXPECT_EQ(s.bandFreqIndex[b], 240);
    EXPECT_EQ(s.bandType[b], 2);
    EXPECT_EQ(s.bandPeqGainIndex[b], 180);
    EXPECT_EQ(s.bandShelfGainIndex[b], 0);
    EXPECT_EQ(s.bandQIndex[b], 179);
  }
  EXPECT_EQ(s.limiterAttack[0], 200);
  EXPECT_EQ(s.mixSource[0], 7);
}

}  // namespace
}  // namespace korvel
