/*
 * Pins the conversions between numbers, bytes and hexadecimal text that the settings image and the
 * frames are built from. Writing gives upper case, while reading takes either case and yields an
 * empty result for text it refuses.
 */
#include "model/hex.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Hex, UpperCaseWithMinimumDigits) {
  EXPECT_EQ(HexByte(0x0A), "0A");
  EXPECT_EQ(HexByte(0xFF), "FF");
  // The digit count is a minimum, not a limit: a value above 0xFF grows to three digits instead of
  // being cut.
  EXPECT_EQ(HexByte(0x123), "123");
  EXPECT_EQ(HexWord(0xF0), "00F0");
  EXPECT_EQ(HexWord(300), "012C");
  const std::uint8_t bytes[] = {0xA5, 0x0F};
  EXPECT_EQ(HexText(bytes), "A50F");
}

TEST(Hex, SplitsSixteenBitValuesThroughTheWordText) {
  const std::string word = HexWord(300);
  EXPECT_EQ(HexToInt(word.substr(2, 2)), LowByte(300));
  EXPECT_EQ(HexToInt(word.substr(0, 2)), HighByte(300));
  EXPECT_EQ(LowByte(300), 0x2C);
  EXPECT_EQ(HighByte(300), 0x01);
  EXPECT_EQ(FromBytes(0xFF, 0x1F), 8191);
}

TEST(Hex, ReadsEitherCaseAndRejectsEverythingElse) {
  EXPECT_EQ(HexToInt("ff"), 255);
  EXPECT_EQ(HexToInt("A5"), 0xA5);
  for (const char* bad : {"", "G1", "-1", "+1", " 1", "1 ", "0x1"}) {
    EXPECT_FALSE(HexToInt(bad)) << bad;
  }
  EXPECT_EQ(BytesFromHexText("a50f"), (std::vector<std::uint8_t>{0xA5, 0x0F}));
  EXPECT_FALSE(BytesFromHexText("A50"));
  // These texts have an even length, so it is the digit check that must refuse them. Signs, blanks
  // and "0x" are forms that common number parsers accept.
  for (const char* bad : {"A5-1", "A5+1", "A5 1", "A51 ", "0x", "G1", "1g", "A5:0"}) {
    EXPECT_FALSE(BytesFromHexText(bad)) << bad;
  }
}

TEST(Hex, EveryByteSurvivesTheTextBothWays) {
  std::vector<std::uint8_t> bytes(256);
  for (int b = 0; b < 256; ++b) bytes[b] = static_cast<std::uint8_t>(b);
  const std::string text = HexText(bytes);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(text.substr(2 * b, 2), HexByte(b));
  EXPECT_EQ(BytesFromHexText(text), bytes);
}

}  // namespace
}  // namespace korvel
