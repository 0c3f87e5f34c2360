/*
 * Checks the text of the link log, first the time column and the log by itself, then the lines a
 * whole connection writes. The log hands finished lines to a sink, and the tests read them back
 * from a recording one. Times count from the last opening of the port, so a line can be compared
 * exactly even when the clock has run before. The connection tests use a simulated processor whose
 * faults bring about the time-outs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/processor_rig.h"
#include "support/recording_log.h"

namespace korvel {
namespace {

using sim::RequestKind;

TEST(LogTimeText, SecondsAndMillisecondsRightAlignedInTenColumns) {
  const struct {
    Milliseconds since;
    std::string_view text;
  } cases[] = {
      {Milliseconds(0), "     0.000"},
      {Milliseconds(103), "     0.103"},
      {Milliseconds(61'040), "    61.040"},
      {Milliseconds(123'456'789), "123456.789"},
      {Milliseconds(9'876'543'210), "9876543.210"},  // wider, never cut
  };
  // For example 61'040 ms is "61.040", six characters, so four spaces fill it to ten. 123456.789
  // fills the width exactly, and the longest case takes eleven.
  for (const auto& c : cases) EXPECT_EQ(LogTimeText(c.since), c.text);
}

TEST(LinkLogLines, TimeCountsFromTheLastOpeningAndNotesStayOnOneLine) {
  VirtualClock clock;
  RecordingLogSink sink;
  LinkLog log(clock);
  // Has no sink to go to and is not kept for later: the first line the sink gets is the file note.
  log.Note(LogCategory::Usb, "nobody listens yet");
  log.SetSink(&sink);
  clock.AdvanceBy(1234ms);
  // No port has been opened yet, so the time counts from the start of the clock. The line feed and
  // the escape byte must come out as \x0a and \x1b, or one note would break into two lines or
  // steer a terminal.
  log.Note(LogCategory::Files, "wrote /tmp/a\nb\x1B[2J: 3 bytes");
  log.LinkOpened("/dev/ttyUSB0");
  clock.AdvanceBy(5ms);
  const std::uint8_t frame[] = {0xA5, 0x0F};
  // Sent frames are given as bytes and received ones as hex text; both must read the same in the
  // log.
  log.FrameSent(frame);
  log.FrameReceived("A50F");
  log.TimedOut("Timer2", Milliseconds(10000), "the preset recall");
  log.LinkClosed("/dev/ttyUSB0");
  std::vector<std::string> texts;
  for (const auto& line : sink.lines) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "     1.234 file wrote /tmp/a\\x0ab\\x1b[2J: 3 bytes",
                       "     0.000 port /dev/ttyUSB0 opened",
                       "     0.005 > A50F",
                       "     0.005 < A50F",
                       "     0.005 time-out Timer2 (10000 ms) ended the preset recall",
                       "     0.005 port /dev/ttyUSB0 closed",
                   }));
  EXPECT_EQ(sink.lines[0].category, LogCategory::Files);
  EXPECT_EQ(sink.lines[1].category, LogCategory::Link);
}

// Attaches a recording sink to the link's log for the length of a test.
class LinkLogTest : public ProcessorRig {
 protected:
  LinkLogTest() { link.log().SetSink(&sink); }
  // The sink is destroyed before the base class and its link, so it must be detached here, or a
  // line logged while the link is torn down would go to a dead object.
  ~LinkLogTest() override { link.log().SetSink(nullptr); }

  // The hex of the lines that begin with the direction mark ("> ", "< ").
  std::vector<std::string> Frames(std::string_view mark) const {
    std::vector<std::string> frames;
    for (const auto& body : sink.Bodies()) {
      // Other lines, such as the port's opening, are skipped, and the mark is cut off so that the
      // rest compares with what the port recorded.
      if (body.starts_with(mark)) frames.push_back(body.substr(mark.size()));
    }
    return frames;
  }

  RecordingLogSink sink;
};

TEST_F(LinkLogTest, ALinkLogsItsOpeningEveryFrameBothWaysAndItsClosing) {
  clock.AdvanceBy(5s);  // the time before the port opens does not count
  ASSERT_TRUE(ConnectToProcessor());
  clock.AdvanceBy(2s);
  ClickConnectButton();
  // Stops the test before the lines are read by index.
  ASSERT_GE(sink.lines.size(), 4u);
  EXPECT_EQ(sink.lines[0].text, "     0.000 port /dev/pts/7 opened");
  EXPECT_EQ(sink.lines[1].text, "     0.000 > " + std::string(kCurrentSettingsRequest));
  EXPECT_EQ(sink.Bodies().back(), "port /dev/pts/7 closed");

  std::vector<std::string> written;
  for (const auto& s : serial.sent) written.push_back(s.text);
  // Same frames, same order and same number as the port itself saw.
  EXPECT_EQ(Frames("> "), written);
  // What was received, read by read, holds the whole image reply and polls.
  std::string received;
  // A reply may come in several reads, each with a line of its own, so the pieces are joined
  // before the search.
  for (const auto& text : Frames("< ")) received += text;
  EXPECT_EQ(received.substr(0, 18), "A5A5A5005200280002");
  EXPECT_NE(received.find("A5A5A50052002B"), std::string::npos) << "a poll reply";
}

TEST_F(LinkLogTest, EachTimeOutSaysWhatItEndedBeforeThePortCloses) {
  const struct {
    const char* name;
    std::function<void(sim::Faults&)> fault;
    bool afterConnecting;
    // The end of the expected line. The connect cases include the time, which is the deadline
    // itself; the last one leaves it out, as it depends on when the unanswered poll went out.
    std::string_view line;
  } cases[] = {
      {"silent", [](sim::Faults& f) { f.silent = true; }, false,
       "     0.800 time-out chcon (800 ms) ended the connect: nothing received"},
      {"stops mid-image", [](sim::Faults& f) { f.cutNextReplyTo = 300; }, false,
       "     1.500 time-out chcon112 (1500 ms) ended the connect: no settings image"},
      {"no names",
       [](sim::Faults& f) { f.unanswered.set(static_cast<std::size_t>(RequestKind::PresetNames)); },
       false, "     2.500 time-out chcon188 (2500 ms) ended the connect: no preset names"},
      {"falls silent", [](sim::Faults& f) { f.silent = true; }, true,
       "time-out intimer (2000 ms) ended the link: no reply to the poll"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.faults() = {};
    // Lines of the earlier case would otherwise be found first by the search below.
    sink.lines.clear();
    if (c.afterConnecting) {
      ASSERT_TRUE(ConnectToProcessor());
    }
    // For "falls silent" the fault comes after the connect, so the poll's time-out strikes; for
    // the others it must be there before the click.
    c.fault(engine.faults());
    if (!c.afterConnecting) ClickConnectButton();
    clock.AdvanceBy(10s);
    ASSERT_EQ(link.connectButton(), ConnectButton::Connects);
    const auto timeOut = std::find_if(sink.lines.begin(), sink.lines.end(), [](const auto& line) {
      return line.text.find("time-out") != std::string::npos;
    });
    // Must hold before the iterator is read in the next check.
    ASSERT_NE(timeOut, sink.lines.end());
    EXPECT_TRUE(timeOut->text.ends_with(c.line)) << timeOut->text;
    // The time-out is logged at the deadline, and the closing of the port is the last line of all.
    EXPECT_EQ(sink.Bodies().back(), "port /dev/pts/7 closed");
  }
}

TEST_F(LinkLogTest, APortThatCannotBeOpenedIsLogged) {
  serial.openable = false;
  ClickConnectButton();
  EXPECT_EQ(sink.Bodies(), std::vector<std::string>{"port /dev/pts/7 could not be opened"});
}

TEST_F(LinkLogTest, ALinkCategoryThatIsOffMakesNoLines) {
  // Opening, frames and closing share this category, so a full connect and disconnect leaves the
  // sink empty.
  sink.off = {LogCategory::Link};
  ASSERT_TRUE(ConnectToProcessor());
  ClickConnectButton();
  EXPECT_TRUE(sink.lines.empty());
}

}  // namespace
}  // namespace korvel
