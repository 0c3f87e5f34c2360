/*
 * Feeds command lines to the simulator's console and checks what they change in the engine: its
 * fault settings, the bytes waiting to go out and the text of the answer. Time stands still unless
 * a test advances it, so what is due depends only on the commands and requests given.
 */
#include "sim/console_commands.h"

#include <gtest/gtest.h>

#include "protocol/message_catalogue.h"
#include "sim/engine_fixture.h"

namespace korvel::sim {
namespace {

class Console : public EngineTest {
 protected:
  std::string Run(std::string_view line) { return RunConsoleCommand(line, engine, now).reply; }
  // The fault set has one bit per request kind, indexed by the enum value; a set bit means no
  // answer.
  bool Unanswered(RequestKind kind) {
    return engine.faults().unanswered[static_cast<std::size_t>(kind)];
  }
};

TEST_F(Console, CommandsSetAndClearTheFaults) {
  Run("silent");
  EXPECT_TRUE(engine.faults().silent);
  Run("resume");
  EXPECT_FALSE(engine.faults().silent);

  // The kinds named after "only" stay answered and the others are marked unanswered.
  Run("only poll status");
  EXPECT_FALSE(Unanswered(RequestKind::Poll));
  EXPECT_FALSE(Unanswered(RequestKind::Status));
  EXPECT_TRUE(Unanswered(RequestKind::CurrentSettings));
  EXPECT_TRUE(Unanswered(RequestKind::ChannelCopy));
  Run("all");
  EXPECT_TRUE(engine.faults().unanswered.none());

  Run("delay 800");
  EXPECT_EQ(engine.faults().extraDelay, microseconds(800'000));
  Run("cut");
  EXPECT_EQ(engine.faults().cutNextReplyTo, 10u);
  Run("cut 100");
  EXPECT_EQ(engine.faults().cutNextReplyTo, 100u);
  Run("longpoll");
  EXPECT_TRUE(engine.faults().longPoll);
  Run("normal");
  EXPECT_EQ(engine.faults().extraDelay, microseconds(0));
  EXPECT_FALSE(engine.faults().cutNextReplyTo);
  EXPECT_FALSE(engine.faults().longPoll);
}

TEST_F(Console, GarbageGoesOutInTheAskedAmount) {
  Run("garbage 33");
  EXPECT_EQ(engine.TakeDue(now).size(), 33u);
  Run("garbage");
  EXPECT_EQ(engine.TakeDue(now).size(), 16u);
}

TEST_F(Console, QuitEndsAndMistakesAreExplainedWithoutEffect) {
  EXPECT_TRUE(RunConsoleCommand("quit", engine, now).quit);
  EXPECT_FALSE(RunConsoleCommand("", engine, now).quit);
  // These lines have a missing or bad number, a leftover word or an unknown name.
  // 9223372036854775807 still fits 64 bits, but turning it from milliseconds into microseconds
  // would overflow.
  for (const char* line :
       {"delay", "delay -5", "delay 5x", "delay 9223372036854775807", "garbage 1000000000000",
        "cut 1 2", "silent now", "only pol", "frobnicate"}) {
    EXPECT_FALSE(Run(line).empty()) << line;
  }
  EXPECT_EQ(engine.faults().extraDelay, microseconds(0));
  EXPECT_FALSE(engine.faults().silent);
  EXPECT_TRUE(engine.faults().unanswered.none());
  // Nothing is queued either, so the oversized garbage request sent no part of itself.
  EXPECT_FALSE(engine.NextDue());
}

TEST_F(Console, ShowListsTheNamesWithTheirControlBytesEscaped) {
  engine.SetPreset(2, DspSettings{}, "Bass boost");
  // Control bytes could act on the terminal that shows the list, so 1B and 07 must come out as
  // readable escapes. The Latin-1 byte E9 becomes the UTF-8 pair C3 A9.
  engine.SetPreset(3, DspSettings{}, "\x1b]0;owned\x07\xe9t\xe9");
  const std::string shown = Run("show");
  EXPECT_NE(shown.find("2: Bass boost\n"), std::string::npos);
  EXPECT_NE(shown.find("3: \\x1b]0;owned\\x07\xc3\xa9t\xc3\xa9\n"), std::string::npos) << shown;
}

// A reply held back by a delay goes out as soon as the delay is cleared
// (with every fault, or alone), and new replies no longer queue behind it.
TEST_F(Console, NormalReleasesWhatADelayHolds) {
  // The delay is in milliseconds, so the reply is due ten seconds ahead, beyond the nine checked
  // below.
  Run("delay 10000");
  engine.Receive(PollRequest(), now);
  EXPECT_GT(*engine.NextDue(), now + microseconds(9'000'000));
  // With the clock moved on by 1 ms, the release must bring the due time to the moment of the
  // command or earlier.
  now += microseconds(1000);
  EXPECT_EQ(Run("normal"), "no faults; 20 held bytes go out now");
  ASSERT_TRUE(engine.NextDue());
  EXPECT_LE(*engine.NextDue(), now);
  EXPECT_EQ(engine.TakeDue(now).size(), 20u);
  // The held bytes have been taken, so the answer no longer mentions them.
  EXPECT_EQ(Run("normal"), "no faults");

  Run("delay 10000");
  engine.Receive(PollRequest(), now);
  EXPECT_EQ(Run("delay 0"), "replies not delayed; 20 held bytes go out now");
  EXPECT_EQ(engine.TakeDue(now).size(), 20u);
}

TEST_F(Console, GarbageSaysWhenTheOutputHadNoRoom) {
  // With 20 bytes waiting, 65536 more do not fit and are refused as a whole; once the 20 are
  // taken, the same amount fits.
  engine.Receive(PollRequest(), now);
  EXPECT_EQ(Run("garbage 65536"), "no garbage sent: the output holds 20 bytes already");
  EXPECT_EQ(engine.TakeDue(now).size(), 20u);
  EXPECT_EQ(Run("garbage 65536"), "garbage sent");
}

}  // namespace
}  // namespace korvel::sim
