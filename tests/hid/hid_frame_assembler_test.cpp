#include "hid/hid_frame_assembler.h"

#include <gtest/gtest.h>

#include "model/hex.h"

namespace korvel {
namespace {

// A 64-byte input report: the bytes of the text, then the fill byte.
std::vector<std::uint8_t> Report(const std::string& hex, std::uint8_t fill = 0x00) {
  std::vector<std::uint8_t> report = *BytesFromHexText(hex);
  report.resize(64, fill);
  return report;
}

// Feeds the reports; every frame that comes out, in order.
std::vector<std::string> Feed(HidFrameAssembler& assembler,
                              const std::vector<std::vector<std::uint8_t>>& reports) {
  std::vector<std::string> frames;
  for (const auto& report : reports)
    if (auto frame = assembler.Add(report)) frames.push_back(*frame);
  return frames;
}

struct FrameCase {
  const char* name;
  std::vector<std::vector<std::uint8_t>> reports;
  std::vector<std::string> frames;
};

TEST(HidFrameAssembler, FramesOfEveryLength) {
  const std::string data64(128, '7');
  const FrameCase cases[] = {
      // Length 0: the last report carries only the checksum and AA.
      {"acknowledgement",
       {Report("A5A5A50051000000000051AA", 0xEE), Report("51AA", 0xEE)},
       {"A5A5A50051000000000051AA"}},
      {"status reply",
       {Report("A5A5A50052002100000803"), Report("0300000000000000"
                                                 "78AA")},
       {"A5A5A500520021000008030000000000000078AA"}},
      // A multiple of 64 still needs a last report.
      {"64 data bytes",
       {Report("A5A5A500520021000040"), Report(data64), Report("33AA")},
       {"A5A5A500520021000040" + data64 + "33AA"}},
      {"63 data bytes",
       {Report("A5A5A50052002100003F"), Report(data64.substr(0, 126) + "33")},
       {"A5A5A50052002100003F" + data64.substr(0, 126) + "33"}},
  };
  for (const auto& c : cases) {
    HidFrameAssembler assembler;
    EXPECT_EQ(Feed(assembler, c.reports), c.frames) << c.name;
  }
}

TEST(HidFrameAssembler, ImageOfTenReports) {
  // Header, eight full reports, one with 40 data bytes, the checksum and AA.
  std::vector<std::vector<std::uint8_t>> reports{
      Report("A5A5A5005200280002"
             "28")};
  std::string expected = "A5A5A500520028000228";
  for (int k = 0; k < 8; ++k) {
    const std::string full = std::string(126, '0' + k) + "FF";
    reports.push_back(Report(full));
    expected += full;
  }
  const std::string last = std::string(80, 'C') + "5EAA";
  reports.push_back(Report(last, 0x99));
  expected += last;
  HidFrameAssembler assembler;
  const auto frames = Feed(assembler, reports);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].size(), 1128u);
  EXPECT_EQ(frames[0], expected);
}

TEST(HidFrameAssembler, WaitsForSyncAndStartsAfresh) {
  HidFrameAssembler assembler;
  // Reports without A5 A5 A5 are dropped while waiting for a header.
  EXPECT_EQ(Feed(assembler, {Report("51AA"), Report("A5A5"), Report("00A5A5A5")}),
            std::vector<std::string>{});
  // The frame after a complete one needs its own header.
  EXPECT_EQ(Feed(assembler, {Report("A5A5A50051000000000051AA"), Report("51AA"), Report("51AA"),
                             Report("A5A5A50051002100000070AA"), Report("70AA")}),
            (std::vector<std::string>{"A5A5A50051000000000051AA", "A5A5A50051002100000070AA"}));
}

TEST(HidFrameAssembler, ResetForgetsAPartialFrame) {
  HidFrameAssembler assembler;
  Feed(assembler, {Report("A5A5A500520021000008")});
  assembler.Reset();
  // Taken as a header now, not as the last report of the forgotten frame.
  EXPECT_EQ(Feed(assembler, {Report("A5A5A50051000000000051AA"), Report("51AA")}),
            std::vector<std::string>{"A5A5A50051000000000051AA"});
}

TEST(HidFrameAssembler, AbsurdLengthIsCollectedToItsEnd) {
  // FFFF data bytes: 1023 full reports, then a last report that would need 65
  // bytes and takes the 64 there are.
  HidFrameAssembler assembler;
  EXPECT_FALSE(assembler.Add(Report("A5A5A50052002100FFFF")));
  const auto full = Report("", 0x11);
  for (int k = 0; k < 1023; ++k) ASSERT_FALSE(assembler.Add(full)) << k;
  const auto frame = assembler.Add(full);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->size(), 20u + 1024u * 128u);
  EXPECT_FALSE(assembler.Add(full));  // waiting for a header again
}

TEST(HidFrameAssembler, ShortReportsNeverReadPastTheirEnd) {
  HidFrameAssembler assembler;
  const std::vector<std::uint8_t> header{0xA5, 0xA5, 0xA5, 0x00};  // no length field
  EXPECT_FALSE(assembler.Add(header));
  const auto frame = assembler.Add(std::vector<std::uint8_t>{0x51});
  ASSERT_TRUE(frame);
  EXPECT_EQ(*frame, "A5A5A50051");
}

}  // namespace
}  // namespace korvel
