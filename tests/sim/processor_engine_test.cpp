/*
 * Checks the simulated processor byte for byte, without a terminal or a process around it.
 * Requests go in as frames, whole, cut or damaged, and the tests compare the replies, the settings
 * and presets behind them and the log. Time is a value that the tests pass in and move on
 * themselves, so timeouts are met without waiting. An image write comes in two pieces, header and
 * payload, and the engine has to remember the first until the second arrives. Bad input has to
 * leave the memory as it was and the next request answered.
 */
#include "sim/processor_engine.h"

#include <gtest/gtest.h>

#include "model/settings_image.h"
#include "model/value_lists.h"
#include "protocol/image_write.h"
#include "protocol/message_catalogue.h"
#include "sim/engine_fixture.h"

namespace korvel::sim {
namespace {

// Characters 21..1124 of the default image: the payload. Its checksums in
// the table below were worked out by hand from the default byte listing.
std::string DefaultPayload() { return EncodeSettingsImage(DspSettings{}).substr(20, 1104); }

// Frames as hex text. They are strings and not literals because some are put together at run time
// from Repeat and DefaultPayload.
struct RequestCase {
  const char* name;
  std::string request;
  std::string reply;
};

// GoogleTest finds this by its name and shows the case's name in place of the raw contents.
void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }

class RequestAnswers : public EngineTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestAnswers, ByteForByte) { EXPECT_EQ(Exchange(GetParam().request), GetParam().reply); }

// The byte before AA is the exclusive or of the bytes between the sync and itself. The poll
// request gives A2 ^ 2B = 89, and the status reply 52 ^ 21 ^ 08 ^ 01 = 7A. The two bytes before
// the data are its length, high byte first: 0228 is 552 and 0190 is 400.
INSTANTIATE_TEST_SUITE_P(
    EveryRequest, RequestAnswers,
    ::testing::Values(RequestCase{"poll", "A5A5A500A2002B00000089AA",
                                  "A5A5A50052002B000008" + Repeat("00", 8) + "71AA"},
                      RequestCase{"current_settings", "A5A5A500A200280000008AAA",
                                  "A5A5A500520028000228" + DefaultPayload() + "50AA"},
                      RequestCase{"status", "A5A5A500A20021000008" + Repeat("00", 8) + "8BAA",
                                  "A5A5A500520021000008"
                                  "01" +
                                      Repeat("00", 7) + "7AAA"},
                      RequestCase{"names", "A5A5A500A2002600000084AA",
                                  "A5A5A500520026000190" + Repeat("00", 400) + "E5AA"},
                      RequestCase{"stored_image_7", "A5A5A500A207290000008CAA",
                                  "A5A5A500520729000228" + DefaultPayload() + "56AA"},
                      RequestCase{"channel_copy",
                                  "A5A5A500A10024000008"
                                  "0100010000000000"
                                  "8DAA",
                                  "A5A5A500510024000000"
                                  "75AA"},
                      RequestCase{"store_name",
                                  "A5A5A500A10327000014"
                                  "4C6976652031" +
                                      Repeat("00", 14) + "B6AA",
                                  "A5A5A500510000000000"
                                  "51AA"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, ALongPollReplyCarriesTwentyDataBytes) {
  engine.faults().longPoll = true;
  EXPECT_EQ(Exchange(PollRequest()), "A5A5A50052002B000014" + Repeat("00", 20) + "6DAA");
}

TEST_F(EngineTest, StoreThenRecallBringsBackTheStoredSettingsNameAndActivePreset) {
  Exchange("A5A5A500A10001000008010064002C010000E0AA");  // In 2: mute, gain 100, delay 300
  // A copy, since the recall of slot 1 below overwrites the engine's settings.
  const DspSettings edited = engine.settings();
  EXPECT_EQ(Exchange(StorePresetNameFrame(3, "Live 1")),
            "A5A5A500510000000000"
            "51AA");
  EXPECT_EQ(engine.activePreset(), 3);
  EXPECT_EQ(engine.PresetSettings(3), edited);

  Exchange(RecallPresetRequest(1));  // slot 1 still holds the defaults
  EXPECT_EQ(engine.settings(), DspSettings{});
  EXPECT_EQ(engine.activePreset(), 1);

  // The recall of slot 3, written out. It is answered with the settings it made current, under the
  // header of a current settings reply.
  const std::string image = Exchange("A5A5A500A2032800000089AA");
  EXPECT_EQ(engine.settings(), edited);
  EXPECT_EQ(image.substr(0, 20), "A5A5A500520028000228");
  EXPECT_EQ(image.substr(20, 1104), EncodeSettingsImage(edited).substr(20, 1104));
  EXPECT_EQ(Exchange(StatusRequestFrame()).substr(20, 2), "03");
  // Slots 1 and 2 are 40 zero bytes, slot 3 is 6 characters and 14 zeros, and slots 4 to 20 are
  // 340 zeros: 400 bytes in all.
  EXPECT_EQ(Exchange(PresetNamesRequest()), "A5A5A500520026000190" + Repeat("00", 40) +
                                                "4C6976652031" + Repeat("00", 14) +
                                                Repeat("00", 340) + "C2AA");
}

TEST_F(EngineTest, ChannelCopyCopiesTheFieldsTheProgramCopies) {
  // Out 1 is channel 2 in gainIndex and in the bands, after the two inputs, but 0 in limiterRatio,
  // which counts outputs only. The three fields cover both ways of counting.
  engine.settings().gainIndex[2] = 50;
  engine.settings().limiterRatio[0] = 3;
  engine.settings().bandQIndex[BandIndexOf(2, 5)] = 77;
  // Taken before the exchange, then changed by the model's own copy, so the engine is held to the
  // same set of fields.
  DspSettings expected = engine.settings();
  expected.CopyOutputChannel(0, 3);
  EXPECT_EQ(Exchange(ChannelCopyFrame(CopyKind::Outputs, 0, 3)),
            "A5A5A500510024000000"
            "75AA");
  EXPECT_EQ(engine.settings(), expected);
  // Checks one copied field directly, without leaning on CopyOutputChannel: band 5 of Out 4, which
  // is channel 5.
  EXPECT_EQ(engine.settings().bandQIndex[BandIndexOf(5, 5)], 77);
}

class ImageWrites : public EngineTest {
 protected:
  static std::string EditedImage() {
    DspSettings s;
    s.gainIndex[4] = 33;
    s.bandFreqIndex[BandIndexOf(0, 0)] = 99;
    return EncodeSettingsImage(s);
  }
  // The two pieces the host sends, 100 ms apart.
  void Write(int slot, Bytes payload) {
    // The header alone must change nothing visible yet; the engine holds it over the gap, which
    // has to be shorter than kPartialFrameTimeout.
    engine.Receive(SettingsWriteHeader(slot), now);
    now += microseconds(100'000);
    engine.Receive(payload, now);
  }
};

TEST_F(ImageWrites, AGoodChecksumReplacesTheCurrentSettings) {
  // Slot 0 stands for the current settings, 1 to 20 for the stored presets.
  Write(0, *SettingsWritePayload(EditedImage(), 0));
  EXPECT_EQ(engine.settings().gainIndex[4], 33);
  EXPECT_EQ(engine.settings().bandFreqIndex[0], 99);
  EXPECT_EQ(engine.TakeDue(now), Bytes{}) << "writes are not answered";
}

TEST_F(ImageWrites, ABadChecksumRejectsTheWrite) {
  Bytes payload = *SettingsWritePayload(EditedImage(), 0);
  // Bytes 0 to 551 are data, 552 is the checksum and 553 is AA. One flipped bit spoils the
  // checksum and leaves the data good.
  payload[552] ^= 0x01;
  Write(0, payload);
  EXPECT_EQ(engine.settings(), DspSettings{});
  EXPECT_TRUE(Logged("drop wrong checksum A5A5A500A1002800022800"));
}

TEST_F(ImageWrites, AStoredSlotKeepsItsPayloadAndNameAndIsReadBackAsWritten) {
  engine.SetPreset(7, DspSettings{}, "Seven");
  std::string image = EditedImage();
  // Done before the payload is built from the text, so the checksum covers the new bytes.
  // Character 1044 is data byte (1044 - 20) / 2 = 512.
  image.replace(1044, 4, "BEEF");  // reserved bytes travel unchanged
  Write(7, *SettingsWritePayload(image, 7));
  EXPECT_EQ(engine.settings(), DspSettings{}) << "the current settings stay";
  // A name is no part of the image, so writing one into the slot must leave the name alone.
  EXPECT_EQ(PresetNameText(engine.preset(7).name), "Seven");
  const std::string stored = Exchange(StoredImageRequest(7));
  EXPECT_EQ(stored.substr(0, 20), "A5A5A500520729000228");
  EXPECT_EQ(stored.substr(20, 1104), image.substr(20, 1104));
}

// An image with routing 0 on Out 1 and Out 2 and reserved bytes that are not 0.
std::string UnroutedImageWithReservedBytes() {
  DspSettings s;
  s.mixSource[0] = kUnrouted;
  s.mixSource[1] = kUnrouted;
  s.gainIndex[4] = 33;
  std::string image = EncodeSettingsImage(s);
  image.replace(1044, 4, "BEEF");
  image.replace(32, 4, "5C01");  // bytes 16..17 of In 1's block
  return image;
}

TEST_F(ImageWrites, TheCurrentSettingsAreReadBackAsWritten) {
  // Comparing settings would not notice lost reserved bytes, so the data is compared as text. The
  // header and checksum are left out, as a reply's command byte differs from that of a write.
  const std::string image = UnroutedImageWithReservedBytes();
  Write(0, *SettingsWritePayload(image, 0));
  EXPECT_EQ(engine.settings().mixSource[0], kUnrouted) << "no display rule in the processor";
  const std::string current = Exchange(CurrentSettingsRequest());
  EXPECT_EQ(current.substr(0, 20), "A5A5A500520028000228");
  EXPECT_EQ(current.substr(20, 1104), image.substr(20, 1104));
}

TEST_F(ImageWrites, ARecallAndAStoreKeepTheBytesAsWritten) {
  const std::string image = UnroutedImageWithReservedBytes();
  // The bytes pass from slot 7 to the current settings by the recall, and from there to slot 9 by
  // the store. Neither step may rebuild them from decoded fields, or the reserved bytes would be
  // lost.
  Write(7, *SettingsWritePayload(image, 7));
  const std::string recalled = Exchange(RecallPresetRequest(7));
  EXPECT_EQ(recalled.substr(20, 1104), image.substr(20, 1104));
  Exchange(StorePresetNameFrame(9, "Nine"));
  const std::string stored = Exchange(StoredImageRequest(9));
  EXPECT_EQ(stored.substr(20, 1104), image.substr(20, 1104));
}

// A stream of requests, answered alike however it is cut into two pieces.
TEST(SplitStream, EveryCutGivesTheSameAnswers) {
  Bytes stream;
  for (const Bytes& frame :
       {PollRequest(), SettingsWriteHeader(0), *SettingsWritePayload(EncodeSettingsImage({}), 0),
        StatusRequestFrame(), ChannelCopyFrame(CopyKind::Inputs, 0, 1),
        StorePresetNameFrame(2, "Bass"), PresetNamesRequest(), StoredImageRequest(2)}) {
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  // In fast mode the replies are due at the time the request came, so one TakeDue at that time
  // collects them.
  ProcessorEngine whole({.fast = true});
  whole.Receive(stream, microseconds(0));
  const Bytes expected = whole.TakeDue(microseconds(0));
  // In order: poll, status, channel copy, stored name, names and stored image. The image write
  // adds nothing, as it is not answered.
  ASSERT_EQ(expected.size(), 20u + 20u + 12u + 12u + 412u + 564u);
  // The cut falls once between any two neighbouring bytes, so inside syncs, lengths, data and
  // checksums too.
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    ProcessorEngine split({.fast = true});
    split.Receive(std::span(stream).first(cut), microseconds(0));
    split.Receive(std::span(stream).subspan(cut), microseconds(50'000));
    ASSERT_EQ(split.TakeDue(microseconds(50'000)), expected) << "cut at " << cut;
  }
}

TEST_F(EngineTest, GarbageBetweenFramesIsSkipped) {
  const std::string poll = "A5A5A500A2002B00000089AA";
  const std::string answer = Exchange(poll);
  // Noise, lone sync bytes, a sync with no command, a header whose length no
  // request has, and a frame without its end mark.
  const std::string noise[] = {"00FF13",
                               "A5",
                               "A5A5",
                               "A5A5A5A5",
                               "A5A5A50017",
                               "A5A5A500A200280000FF",
                               "A5A5A500A2002B00000089AB"};
  std::string stream;
  // A good poll follows each piece of noise and must not be swallowed by it. After "A5A5" five
  // sync bytes stand in a row, and the frame starts at the last three. After the header with
  // length 00FF, an engine that waited for 255 data bytes would eat the polls behind it.
  for (const auto& n : noise) stream += n + poll;
  EXPECT_EQ(Exchange(stream), Repeat(answer, 7));
  EXPECT_TRUE(Logged("drop not a frame"));
}

struct DropCase {
  const char* name;
  const char* frame;
};

// Each case runs with a fixture of its own, so a change made by one bad frame cannot hide in
// another's result.
class Drops : public EngineTest, public ::testing::WithParamInterface<DropCase> {};

// Each is dropped with a log line, changes nothing and leaves the engine
// answering the next request.
TEST_P(Drops, AreLoggedAndChangeNothing) {
  EXPECT_EQ(Exchange(GetParam().frame), "");
  EXPECT_EQ(engine.settings(), DspSettings{});
  EXPECT_EQ(engine.changeCount(), 0u);
  EXPECT_TRUE(Logged("drop")) << GetParam().name;
  EXPECT_EQ(Exchange(PollRequest()).size(), 40u);
}

// Only the first case has a wrong checksum: A2 ^ 2B is 89, not 88. The others add up, so they have
// to be refused for what they ask. Several sit just past a limit: slot 15 hex is 21, where 20 is
// the last, and channel 6 follows the last output, 5.
INSTANTIATE_TEST_SUITE_P(
    BadFrames, Drops,
    ::testing::Values(DropCase{"wrong_checksum", "A5A5A500A2002B00000088AA"},
                      DropCase{"unknown_function", "A5A5A500A2002A00000088AA"},
                      DropCase{"recall_slot_21", "A5A5A500A215280000009FAA"},
                      DropCase{"recall_slot_255", "A5A5A500A2FF2800000075AA"},
                      DropCase{"stored_image_slot_0", "A5A5A500A200290000008BAA"},
                      DropCase{"store_into_slot_0",
                               "A5A5A500A100270000144100000000000000000000000000000000000000D3AA"},
                      DropCase{"input_group_10", "A5A5A500A100000A00080000000000000000A3AA"},
                      DropCase{"output_group_11", "A5A5A500A100020B00080000000000000000A0AA"},
                      DropCase{"channel_6",
                               "A5A5A500A10006000008"
                               "0000000000000000"
                               "AFAA"},
                      DropCase{"copy_to_input_2", "A5A5A500A1002400000800000200000000008FAA"},
                      DropCase{"copy_from_input_2", "A5A5A500A1002400000800020000000000008FAA"},
                      DropCase{"copy_kind_2", "A5A5A500A1002400000802000100000000008EAA"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AFloodOfNoiseLeavesTheEngineBoundedAndAnswering) {
  Bytes noise(200'000);
  std::uint32_t x = 7;
  // A fixed seed makes a failure repeatable. The top byte is used because the low bits of such a
  // generator repeat after a short cycle.
  for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
  engine.Receive(noise, now);
  engine.TakeDue(now);
  // The noise may end in what looks like the start of a frame. Past the timeout the engine gives
  // that up and does not take the poll for the rest of it.
  now += ProcessorEngine::kPartialFrameTimeout + microseconds(1);
  EXPECT_EQ(Exchange(PollRequest()).size(), 40u);
}

// Well-formed frames with any header and any data, cut anywhere: whatever
// they ask, the engine keeps a sound memory and keeps answering.
TEST_F(EngineTest, RandomWellFormedFramesLeaveASoundMemory) {
  std::uint32_t x = 12345;
  // Gives a number from 0 to below - 1. The calls further down pass the sizes of the arrays, so
  // they must change together with them.
  const auto next = [&](std::uint32_t below) { return (x = x * 1664525u + 1013904223u) % below; };
  const std::uint8_t commands[] = {0xA1, 0xA2};
  // The two ends of the preset range, the 0 that stands for the current settings, and values
  // beyond the range.
  const std::uint8_t slots[] = {0, 1, 20, 21, 0xFF};
  const std::uint8_t targets[] = {0, 1, 2, 5, 6, 0x21, 0x24, 0x26, 0x27, 0x28, 0x29, 0x2B, 0x3F};
  const std::size_t lengths[] = {0, 8, 20, 552};
  Bytes stream;
  for (int i = 0; i < 3000; ++i) {
    Bytes data(lengths[next(4)]);
    for (auto& b : data) b = static_cast<std::uint8_t>(next(256));
    // BuildFrame supplies a matching length and checksum, so the frames get past those checks to
    // the code that acts on slot, target and data. The braces fix the order of the calls from left
    // to right, which keeps the sequence the same under any compiler.
    const Bytes frame = BuildFrame({static_cast<Command>(commands[next(2)]), slots[next(5)],
                                    targets[next(13)], static_cast<std::uint8_t>(next(12))},
                                   data);
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  for (std::size_t at = 0; at < stream.size();) {
    // Pieces of 1 to 700 bytes, the last one shortened to what is left. A piece may hold several
    // frames or a small part of one.
    const std::size_t piece = std::min<std::size_t>(1 + next(700), stream.size() - at);
    engine.Receive(std::span(stream).subspan(at, piece), now);
    engine.TakeDue(now);
    at += piece;
  }
  EXPECT_GE(engine.activePreset(), 1);
  EXPECT_LE(engine.activePreset(), 20);
  for (int slot = 1; slot <= 20; ++slot) EXPECT_EQ(engine.preset(slot).payload.size(), 552u);
  EXPECT_EQ(Exchange(PollRequest()).size(), 40u);
}

TEST_F(EngineTest, RepliesBeyondTheOutputCapacityAreDropped) {
  // The time stands still, so nothing leaves in between: 200 replies of 564 bytes are 112800
  // bytes.
  for (int i = 0; i < 200; ++i) engine.Receive(CurrentSettingsRequest(), now);
  const std::size_t sent = engine.TakeDue(now).size();
  EXPECT_LE(sent, ProcessorEngine::kOutputCapacity);
  // A reply is 10 + 552 + 2 = 564 bytes. Any other remainder would mean that one was cut to fit,
  // and the host would wait for its end.
  EXPECT_EQ(sent % 564, 0u) << "only whole replies";
  EXPECT_TRUE(Logged("drop reply, output full"));
}

TEST_F(EngineTest, AHeaderWhoseRestNeverComesIsGivenUp) {
  engine.Receive(SettingsWriteHeader(0), now);
  // One microsecond past the limit. Without the timeout the 12 bytes of the poll would be taken as
  // the first of the 554 the header announced, and no answer would come.
  now += ProcessorEngine::kPartialFrameTimeout + microseconds(1);
  EXPECT_EQ(Exchange(PollRequest()).size(), 40u);
  EXPECT_TRUE(Logged("drop incomplete frame A5A5A500A10028000228"));
}

}  // namespace
}  // namespace korvel::sim
