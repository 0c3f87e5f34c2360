/*
 * Checks how frames are cut into 64-byte USB reports and put back together, in both directions.
 * For input, InputReportFramer cuts a frame and ShowRead joins the reports again; the result must
 * be the frame that went in. For output, ProgramWrites fills reports, leftovers included, and
 * OutputReportReader must pick out just the bytes that belong to the frame. The last test joins
 * both directions around a ProcessorEngine behind a UsbProcessorPort. ShowRead and ProgramWrites
 * keep state from report to report, so a test feeds one object its whole sequence in order.
 */
#include "sim/hid_reports.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/hex.h"
#include "model/settings_image.h"
#include "protocol/image_write.h"
#include "protocol/message_catalogue.h"
#include "sim/engine_fixture.h"
#include "sim/usb_processor_port.h"

namespace korvel::sim {
namespace {

// The program's reassembly of input reports, written out from its
// description: wait for a report starting A5A5A5, take its 20 header
// characters, then length div 64 whole reports, then the rest of the data,
// the checksum and AA from the next one.
class ShowRead {
 public:
  // Gives the frame as hex text with the report that completes it and nullopt before that.
  // Positions count characters, two to a byte.
  std::optional<std::string> Report(const InputReport& report) {
    const std::string t = HexText(report);
    if (!active_) {
      // The sync is looked for only between frames. Once a header is taken, reports are just
      // counted, so data may hold A5A5A5 itself.
      if (!t.starts_with("A5A5A5")) {
        text_.clear();
        return std::nullopt;
      }
      length_ = *HexToInt(t.substr(16, 4));
      text_ = t.substr(0, 20);
      reports_ = 0;
      active_ = true;
      return std::nullopt;
    }
    // For 400 data bytes, 400 / 64 = 6 reports are taken whole and the seventh gives 400 % 64 + 2
    // = 18 bytes, which is 36 characters.
    const bool last = reports_ == length_ / 64;
    ++reports_;
    if (!last) {
      text_ += t;
      return std::nullopt;
    }
    text_ += t.substr(0, (length_ % 64 + 2) * 2);
    active_ = false;
    return text_;
  }

 private:
  bool active_ = false;
  int length_ = 0;
  int reports_ = 0;
  std::string text_;
};

struct FramingCase {
  const char* name;
  Bytes frame;
  std::size_t reports;
};

class InputFraming : public ::testing::TestWithParam<FramingCase> {};

TEST_P(InputFraming, IsReassembledByTheProgramIntoTheSameFrame) {
  const auto& [name, frame, count] = GetParam();
  InputReportFramer framer;
  const auto reports = framer.Feed(frame);
  ASSERT_EQ(reports.size(), count);
  ShowRead program;
  std::optional<std::string> received;
  for (const auto& report : reports) {
    ASSERT_FALSE(received) << "a frame ended before its last report";
    received = program.Report(report);
  }
  EXPECT_EQ(received, HexText(frame));
}

void PrintTo(const FramingCase& c, std::ostream* out) { *out << c.name; }

// The data runs 1, 8, 15 and so on, modulo 256. Neighbouring bytes and neighbouring reports
// differ, so a lost, repeated or shifted piece shows in the comparison.
Bytes Reply(Function function, std::size_t dataBytes) {
  Bytes data(dataBytes);
  for (std::size_t i = 0; i < dataBytes; ++i) data[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return BuildFrame({Command::Reply, 0, static_cast<std::uint8_t>(function), 0}, data);
}

// Report counts: header, length div 64 full ones, the last.
INSTANTIATE_TEST_SUITE_P(
    EveryReplySize, InputFraming,
    ::testing::Values(FramingCase{"acknowledgement",
                                  HexBytes("A5A5A500510000000000"
                                           "51AA"),
                                  2},
                      FramingCase{"status", Reply(Function::Status, 8), 2},
                      FramingCase{"long_poll", Reply(Function::Poll, 20), 2},
                      FramingCase{"names", Reply(Function::PresetNames, 400), 8},
                      FramingCase{"image", Reply(Function::CurrentSettings, 552), 10},
                      FramingCase{"length_64", Reply(Function::Poll, 64), 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The header has a report to itself even when no data follows it. Zeros fill both reports up to 64
// bytes: 10 + 54 and 2 + 62.
TEST(InputFraming, AnAcknowledgementIsAHeaderReportThenChecksumAndEnd) {
  InputReportFramer framer;
  const auto reports =
      framer.Feed(HexBytes("A5A5A500510000000000"
                           "51AA"));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(HexText(reports[0]), "A5A5A500510000000000" + Repeat("00", 54));
  EXPECT_EQ(HexText(reports[1]), "51AA" + Repeat("00", 62));
}

// Counted as in the table above, this frame would take 1 + 63 / 64 + 1 = 2 reports; the end mark
// makes it 3.
TEST(InputFraming, ALengthOneShortOfAReportSpillsItsEndMarkIntoAnotherReport) {
  // 63 data bytes, the checksum and AA are 65 bytes: more than one report holds.
  const Bytes frame = Reply(Function::Poll, 63);
  InputReportFramer framer;
  const auto reports = framer.Feed(frame);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(HexText(std::span(reports[0]).first(10)), HexText(std::span(frame).first(10)));
  EXPECT_EQ(HexText(reports[1]), HexText(std::span(frame).subspan(10, 64)));
  EXPECT_EQ(HexText(reports[2]), "AA" + Repeat("00", 63));
}

TEST(InputFraming, FramesArrivingByteByByteAfterNoiseComeOutWhole) {
  const Bytes status = Reply(Function::Status, 8);
  const Bytes names = Reply(Function::PresetNames, 400);
  // The two A5 bytes in the noise are one short of a sync and must not be taken for the start of a
  // frame.
  Bytes stream = HexBytes("0102A5A50304");
  stream.insert(stream.end(), status.begin(), status.end());
  stream.insert(stream.end(), names.begin(), names.end());
  InputReportFramer framer;
  ShowRead program;
  std::vector<std::string> received;
  std::size_t reports = 0;
  for (auto byte : stream) {
    for (const auto& report : framer.Feed(std::span(&byte, 1))) {
      ++reports;
      if (auto frame = program.Report(report)) received.push_back(*frame);
    }
  }
  EXPECT_EQ(received, (std::vector<std::string>{HexText(status), HexText(names)}));
  // 2 reports for the status reply, 8 for the names and at least one for the noise, which ShowRead
  // passes over.
  EXPECT_GE(reports, 2u + 8u + 1u);
}

// The program's side of output reports: HidReport is never cleared, and an
// image remainder goes out as nine reports from a zero-padded 584-byte
// buffer plus a tenth that repeats its end.
class ProgramWrites {
 public:
  // Element 0 stays 0 and the frame starts at element 1, so a frame may have at most 64 bytes.
  // Whatever an earlier report left behind the frame's end goes out with it.
  std::vector<std::array<std::uint8_t, 65>> Frame(const Bytes& frame) {
    std::copy(frame.begin(), frame.end(), hidReport_.begin() + 1);
    return {hidReport_};
  }
  std::vector<std::array<std::uint8_t, 65>> BigData(const Bytes& remainder) {
    std::array<std::uint8_t, 584> buffer{};
    std::copy(remainder.begin(), remainder.end(), buffer.begin());
    std::vector<std::array<std::uint8_t, 65>> reports;
    // The nine reports cover buffer bytes 0 to 575. A remainder of 554 bytes therefore already
    // ends in the ninth: 40 data bytes, the checksum, AA and 22 zeros.
    for (int k = 0; k < 9; ++k) {
      std::copy_n(buffer.begin() + 64 * k, 64, hidReport_.begin() + 1);
      reports.push_back(hidReport_);
    }
    std::copy_n(buffer.begin() + 512, 40, hidReport_.begin() + 1);
    // Element 41 still holds the checksum from the ninth report, so the tenth carries it twice, in
    // 41 and 42, with AA in 43.
    hidReport_[42] = buffer[552];
    hidReport_[43] = buffer[553];
    reports.push_back(hidReport_);
    return reports;
  }

 private:
  std::array<std::uint8_t, 65> hidReport_{};
};

TEST(OutputReports, AShortFrameIsReadWithoutTheLeftoversOfLongerOnes) {
  ProgramWrites program;
  OutputReportReader reader;
  const Bytes store = StorePresetNameFrame(3, "Live 1");
  EXPECT_EQ(reader.Take(program.Frame(store)[0]), store);
  const Bytes poll = PollRequest();
  EXPECT_EQ(reader.Take(program.Frame(poll)[0]), poll);
}

TEST(OutputReports, AnImageWriteInTenReportsReachesTheEngineAsOneGoodFrame) {
  DspSettings edited;
  edited.gainIndex[2] = 44;
  const std::string image = EncodeSettingsImage(edited);
  ProgramWrites program;
  OutputReportReader reader;
  ProcessorEngine engine({.fast = true});
  const microseconds t{0};

  const Bytes header = SettingsWriteHeader(5);
  const Bytes remainder = *SettingsWritePayload(image, 5);
  // The reader must see the header first: the reports of the remainder have no sync or length of
  // their own.
  EXPECT_EQ(reader.Take(program.Frame(header)[0]), header);
  Bytes carried;
  for (const auto& report : program.BigData(remainder)) {
    const Bytes bytes = reader.Take(report);
    carried.insert(carried.end(), bytes.begin(), bytes.end());
  }
  // Ten reports bring 640 bytes, of which the 554 of the remainder may come through.
  EXPECT_EQ(carried, remainder) << "the tenth report adds nothing";

  engine.Receive(header, t);
  engine.Receive(carried, t);
  EXPECT_EQ(engine.PresetSettings(5), edited);
  const Bytes poll = PollRequest();
  EXPECT_EQ(reader.Take(program.Frame(poll)[0]), poll) << "the next frame is read as usual";
}

TEST(UsbProcessorPort, AnswersAReportedRequestWithReportsTheProgramReassembles) {
  ProcessorEngine engine;
  UsbProcessorPort port(engine);
  ProgramWrites program;
  port.Write(program.Frame(StatusRequestFrame())[0], microseconds(0));
  EXPECT_TRUE(port.TakeDueReports(microseconds(0)).empty()) << "replies keep the wire pace";
  ShowRead reassembly;
  std::optional<std::string> received;
  // A second past the first due time leaves ample room for 20 bytes at about 1 ms each. A further
  // report after the frame would set received back to nullopt and fail the comparison.
  for (const auto& report : port.TakeDueReports(*port.NextDue() + microseconds(1'000'000))) {
    received = reassembly.Report(report);
  }
  EXPECT_EQ(received,
            "A5A5A500520021000008"
            "01" +
                Repeat("00", 7) + "7AAA");
}

}  // namespace
}  // namespace korvel::sim
