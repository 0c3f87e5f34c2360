/*
 * Pins the bytes of a device frame and how they are read back. A frame is three sync bytes A5, a
 * byte 00, command, slot, target, group, a two-byte length, the data, a checksum and AA, which
 * puts 12 bytes around the data. The tests build frames, parse what was built, and then feed in
 * cut or damaged input that must not be taken for a good frame.
 */
#include "protocol/device_frame.h"

#include <gtest/gtest.h>

#include "protocol/hex_text.h"
#include "support/frame_text.h"

namespace korvel {
namespace {

TEST(DeviceFrame, ChecksumCoversAddressThroughData) {
  // The checksum is the XOR of the bytes after the sync up to the end of the data; here A2 ^ 28 =
  // 8A.
  EXPECT_EQ(FrameText(BuildFrame({Command::Read, 0, 0x28, 0}, {})),
            "A5A5A500A2002800000"
            "08AAA");
  const std::uint8_t eightZeros[8] = {};
  EXPECT_EQ(FrameText(BuildFrame({Command::Read, 0, 0x21, 0}, eightZeros)),
            "A5A5A500A200210000080000000000000000"
            "8BAA");
  const std::uint8_t data[] = {0x01, 0x02};
  EXPECT_EQ(FrameText(BuildFrame({Command::Write, 5, 6, 7}, data)),
            "A5A5A500A1050607000201"
            "02A4AA");
  EXPECT_EQ(Checksum({}), 0);
}

TEST(DeviceFrame, LengthIsHighByteFirst) {
  const Bytes data(552, 0);
  const Bytes frame = BuildFrame({Command::Reply, 0, 0x28, 0}, data);
  ASSERT_EQ(frame.size(), 564u);
  // 552 is 0x0228, so 02 goes out before 28.
  EXPECT_EQ(frame[8], 0x02);
  EXPECT_EQ(frame[9], 0x28);
  EXPECT_EQ(BuildFrameHeader({Command::Write, 7, 0x29, 0}, 552).size(), 10u);
}

TEST(DeviceFrame, TheParserReadsWhatTheBuilderWrote) {
  const Bytes data(552, 0x11);
  const Bytes frame = BuildFrame({Command::Write, 7, 0x29, 3}, data);
  const auto parsed = ParseFrameHeader(frame);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->header.command, Command::Write);
  EXPECT_EQ(parsed->header.slot, 7);
  EXPECT_EQ(parsed->header.target, 0x29);
  EXPECT_EQ(parsed->header.group, 3);
  EXPECT_EQ(parsed->dataLength, 552u);
  EXPECT_EQ(FrameData(frame).size(), 552u);
  EXPECT_EQ(FrameData(frame)[0], 0x11);
  EXPECT_TRUE(FrameChecksumMatches(frame));
  Bytes damaged = frame;
  // One flipped bit always changes an XOR, so the stored checksum no longer fits.
  damaged[20] ^= 1;
  EXPECT_FALSE(FrameChecksumMatches(damaged));
}

TEST(DeviceFrame, TheParserWantsTenBytesAfterASync) {
  const Bytes frame = BuildFrame({Command::Read, 0, 0x2B, 0}, {});
  EXPECT_TRUE(ParseFrameHeader(std::span(frame).first(10)));
  EXPECT_FALSE(ParseFrameHeader(std::span(frame).first(9)));
  Bytes noSync = frame;
  noSync[1] = 0x5A;
  EXPECT_FALSE(ParseFrameHeader(noSync));
  // Two sync bytes pass as a possible start of a frame, although the header parser needs all ten
  // bytes.
  EXPECT_TRUE(StartsLikeFrame(std::span(frame).first(2)));
  EXPECT_FALSE(StartsLikeFrame(noSync));
  EXPECT_TRUE(FrameData(std::span(frame).first(5)).empty());
}

TEST(HexTextAccess, OneBasedAndShortPastTheEnd) {
  constexpr std::string_view text = "A5A5A500520028";
  EXPECT_EQ(Mid(text, 1, 6), "A5A5A5");
  EXPECT_EQ(Mid(text, 9, 2), "52");
  // Position 13 leaves two of the 14 characters, so a request for four gives just those.
  EXPECT_EQ(Mid(text, 13, 4), "28");
  EXPECT_EQ(Mid(text, 15, 2), "");
  EXPECT_EQ(Mid(text, 100, 2), "");
  EXPECT_EQ(Mid(text, 0, 2), "");
  EXPECT_EQ(Mid("", 1, 2), "");
}

}  // namespace
}  // namespace korvel
