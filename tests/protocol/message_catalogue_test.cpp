/*
 * Pins the exact bytes of the requests and writes sent to the processor, and the table that maps
 * parameter slots 1 to 64 to a channel, a kind of content and a group byte. A parameter write
 * depends on that table: the slot decides the target and group bytes of the header and which
 * settings fill the eight data bytes.
 */
#include "protocol/message_catalogue.h"

#include <gtest/gtest.h>

#include "support/frame_text.h"

namespace korvel {
namespace {

// The text holds the whole frame as hex digits, so a wrong length or checksum fails a case as
// surely as a wrong command.
struct RequestCase {
  const char* name;
  Bytes frame;
  const char* text;
};

TEST(MessageCatalogue, DirectRequestsAndFixedFrames) {
  // Preset numbers count from 1 and travel as they are, so 20 becomes 14. Channel indexes count
  // from 0, so copying output 1 to 3 sends 01 for outputs, then 00 and 02.
  const RequestCase cases[] = {
      {"poll", PollRequest(), "A5A5A500A2002B00000089AA"},
      {"current", CurrentSettingsRequest(),
       "A5A5A500A2002800000"
       "08AAA"},
      {"recall 1", RecallPresetRequest(1),
       "A5A5A500A2012800000"
       "08BAA"},
      {"recall 20", RecallPresetRequest(20),
       "A5A5A500A21428000000"
       "9EAA"},
      {"names", PresetNamesRequest(),
       "A5A5A500A20026000000"
       "84AA"},
      {"stored 1", StoredImageRequest(1),
       "A5A5A500A2012900000"
       "08AAA"},
      {"stored 20", StoredImageRequest(20),
       "A5A5A500A21429000000"
       "9FAA"},
      {"status", StatusRequestFrame(),
       "A5A5A500A20021000008"
       "0000000000000000"
       "8BAA"},
      {"copy out 1 to 3", ChannelCopyFrame(CopyKind::Outputs, 0, 2),
       "A5A5A500A10024000008"
       "0100020000000000"
       "8EAA"},
      {"copy in B to A", ChannelCopyFrame(CopyKind::Inputs, 1, 0),
       "A5A5A500A10024000008"
       "0001000000000000"
       "8CAA"},
  };
  for (const auto& c : cases) EXPECT_EQ(FrameText(c.frame), c.text) << c.name;
}

TEST(MessageCatalogue, StoreNameFrame) {
  // "Live 1" into slot 3, then fourteen zero bytes.
  const Bytes frame = StorePresetNameFrame(3, "Live 1");
  ASSERT_EQ(frame.size(), 32u);
  EXPECT_EQ(FrameText(frame).substr(0, 32),
            "A5A5A500A1032700001"
            "44C6976652031");
  EXPECT_EQ(FrameText(frame).substr(32, 28), std::string(28, '0'));
  std::uint8_t sum = 0;
  // The sum starts after the three sync bytes and stops before its own place at index 30.
  for (int i = 3; i < 30; ++i) sum ^= frame[i];
  EXPECT_EQ(frame[30], sum);
  EXPECT_EQ(frame[31], 0xAA);
  // A name never fills the field: its last byte stays zero.
  EXPECT_EQ(StorePresetNameFrame(1, std::string(25, 'x'))[29], 0);
}

// The slot counts from 1 and the channel from 0; group is the byte that follows the target in the
// frame.
struct SlotCase {
  int slot;
  int channel;
  ParameterGroup content;
  int group;
};

TEST(MessageCatalogue, SlotTable) {
  // Channels 0 and 1 take two slots each and channels 2 to 5 three, because only the latter have a
  // limiter; that fills slots 1 to 16. Slots 17 to 64 hold eight bands per channel. Band group
  // bytes come after the channel's other groups, so they begin at 2 for channels 0 and 1 and at 3
  // for the rest.
  const SlotCase cases[] = {
      {1, 0, ParameterGroup::ChannelSettings, 0}, {2, 0, ParameterGroup::Crossover, 1},
      {3, 1, ParameterGroup::ChannelSettings, 0}, {4, 1, ParameterGroup::Crossover, 1},
      {5, 2, ParameterGroup::ChannelSettings, 0}, {6, 2, ParameterGroup::Crossover, 1},
      {7, 2, ParameterGroup::Limiter, 2},         {8, 3, ParameterGroup::ChannelSettings, 0},
      {10, 3, ParameterGroup::Limiter, 2},        {14, 5, ParameterGroup::ChannelSettings, 0},
      {16, 5, ParameterGroup::Limiter, 2},        {17, 0, ParameterGroup::Band, 2},
      {24, 0, ParameterGroup::Band, 9},           {25, 1, ParameterGroup::Band, 2},
      {33, 2, ParameterGroup::Band, 3},           {40, 2, ParameterGroup::Band, 10},
      {44, 3, ParameterGroup::Band, 6},           {64, 5, ParameterGroup::Band, 10},
  };
  for (const auto& c : cases) {
    const SlotTarget target = ParameterSlotTarget(c.slot);
    EXPECT_EQ(target.channel, c.channel) << c.slot;
    EXPECT_EQ(target.content, c.content) << c.slot;
    EXPECT_EQ(target.groupByte, c.group) << c.slot;
  }
  // 44 - 17 = 27, and 27 = 3 * 8 + 3, hence channel 3 and group byte 3 + 3 = 6.
  EXPECT_EQ(ParameterSlotTarget(44).band, 27);
  for (int c = 0; c < kChannelCount; ++c) {
    EXPECT_EQ(ParameterSlotTarget(ChannelSettingsSlot(c)).channel, c);
    EXPECT_EQ(ParameterSlotTarget(CrossoverSlot(c)).content, ParameterGroup::Crossover);
  }
  EXPECT_EQ(ChannelSettingsSlot(3), 8);
  // Limiters are counted from the first channel that has one, so index 3 is channel 5.
  EXPECT_EQ(LimiterSlot(3), 16);
  EXPECT_EQ(BandSlot(47), 64);
}

TEST(MessageCatalogue, ParameterWritesCarryTheModel) {
  // The settings keep their changes from one check to the next, yet a frame shows only the fields
  // of its own slot.
  DspSettings s;
  s.mute[1] = 1;
  s.gainIndex[1] = 0x9B;
  // 300 is 0x012C and goes out low byte first, as 2C 01, unlike the length in the header.
  s.SetDelay(1, 300);
  EXPECT_EQ(FrameText(ParameterWriteFrame(s, 3)),
            "A5A5A500A10001000008"
            "01009B002C010000"
            "1FAA");

  // mixSource counts from the first output, so index 0 is channel 2, while polarity is indexed by
  // channel. The 78 in the frame is the default gain index, which the test leaves alone.
  s.mixSource[0] = 3;
  s.polarity[2] = 1;
  EXPECT_EQ(FrameText(ParameterWriteFrame(s, 5)),
            "A5A5A500A10002000008"
            "0001780300000000"
            "D1AA");

  s.hpfFreqIndex[2] = 0x30;
  s.hpfType[2] = 7;
  s.lpfFreqIndex[2] = 0xC0;
  s.lpfType[2] = 11;
  EXPECT_EQ(FrameText(ParameterWriteFrame(s, 6)),
            "A5A5A500A10002010008"
            "3007C00B00000000"
            "56AA");

  // Limiter index 1 is channel 3, so the target byte is 03 and the group byte 02.
  s.limiterThreshold[1] = 60;
  s.limiterAttack[1] = 106;
  s.limiterRelease[1] = 5;
  s.limiterRatio[1] = 8;
  EXPECT_EQ(FrameText(ParameterWriteFrame(s, 10)),
            "A5A5A500A10003020008"
            "3C6A050800000000"
            "F3AA");

  const int band = 27;  // band 3 of Out 2, slot 44
  s.bandFreqIndex[band] = 0x88;
  s.bandType[band] = 2;
  s.bandPeqGainIndex[band] = 0x12C;
  s.bandShelfGainIndex[band] = 0x50;
  s.bandQIndex[band] = 0x10;
  EXPECT_EQ(FrameText(ParameterWriteFrame(s, 44)),
            "A5A5A500A10003060008"
            "88022C0150001000"
            "4BAA");
}

}  // namespace
}  // namespace korvel
