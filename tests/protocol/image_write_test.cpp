/*
 * Checks the two pieces in which a settings image is written: a ten-byte header, then a payload of
 * 552 data bytes, a checksum and AA. The data skips the first 20 digits of the image text, and the
 * checksum at index 552 must also cover the header, although that is built separately.
 */
#include "protocol/image_write.h"

#include <gtest/gtest.h>

#include "model/settings_image.h"
#include "support/frame_text.h"

namespace korvel {
namespace {

std::uint8_t PayloadXor(const std::string& text) {
  const auto bytes = *BytesFromHexText(text.substr(20, 1104));
  return Checksum(bytes);
}

TEST(ImageWrite, StoredSlotSevenExample) {
  DspSettings s;
  s.gainIndex[4] = 77;
  std::string text = EncodeSettingsImage(s);
  text.replace(1100, 4, "5A5A");  // reserved bytes travel as they stand
  EXPECT_EQ(FrameText(SettingsWriteHeader(7)),
            "A5A5A500A107290002"
            "28");
  const auto payload = SettingsWritePayload(text, 7);
  ASSERT_TRUE(payload);
  ASSERT_EQ(payload->size(), 554u);
  EXPECT_EQ(HexText(*payload).substr(0, 1104), text.substr(20, 1104));
  // The header adds A1 ^ 07 ^ 29 ^ 02 ^ 28, and without the slot byte 07 that comes to A2.
  EXPECT_EQ((*payload)[552], PayloadXor(text) ^ 0x07 ^ 0xA2);
  EXPECT_EQ((*payload)[553], 0xAA);
}

TEST(ImageWrite, CurrentSettingsChecksumEqualsWholeFrameChecksum) {
  DspSettings s;
  s.bandQIndex[9] = 99;
  const std::string text = EncodeSettingsImage(s);
  const Bytes header = SettingsWriteHeader(0);
  EXPECT_EQ(FrameText(header),
            "A5A5A500A100280002"
            "28");
  const Bytes payload = *SettingsWritePayload(text, 0);
  // Here slot 0 and target 28 add A1 ^ 28 ^ 02 ^ 28 = A3.
  EXPECT_EQ(payload[552], PayloadXor(text) ^ 0xA3);
  Bytes whole = header;
  // The payload's checksum and AA stay out, since a checksum does not cover itself.
  whole.insert(whole.end(), payload.begin(), payload.end() - 2);
  EXPECT_EQ(payload[552], Checksum(std::span(whole).subspan(3)));
}

TEST(ImageWrite, RejectsTextThatIsNoImage) {
  EXPECT_FALSE(SettingsWritePayload("A5A5", 0));
  std::string text = EncodeSettingsImage(DspSettings());
  // The length stays right, so only the digit check can catch this.
  text[100] = 'z';
  EXPECT_FALSE(SettingsWritePayload(text, 3));
}

}  // namespace
}  // namespace korvel
