#include "sim/console_commands.h"

#include <gtest/gtest.h>

#include "protocol/message_catalogue.h"
#include "sim/engine_fixture.h"

namespace korvel::sim {
namespace {

class Console : public EngineTest {
 protected:
  std::string Run(std::string_view line) { return RunConsoleCommand(line, engine, now).reply; }
  bool Unanswered(RequestKind kind) {
    return engine.faults().unanswered[static_cast<std::size_t>(kind)];
  }
};

TEST_F(Console, CommandsSetAndClearTheFaults) {
  Run("silent");
  EXPECT_TRUE(engine.faults().silent);
  Run("resume");
  EXPECT_FALSE(engine.faults().silent);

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

TEST_F(Console, GarbageGoesOutAtOnceInTheAskedAmount) {
  Run("garbage 33");
  EXPECT_EQ(engine.TakeDue(now).size(), 33u);
  Run("garbage");
  EXPECT_EQ(engine.TakeDue(now).size(), 16u);
}

TEST_F(Console, QuitEndsAndMistakesAreExplainedWithoutEffect) {
  EXPECT_TRUE(RunConsoleCommand("quit", engine, now).quit);
  EXPECT_FALSE(RunConsoleCommand("", engine, now).quit);
  for (const char* line :
       {"delay", "delay -5", "delay 5x", "delay 9223372036854775807", "garbage 1000000000000",
        "cut 1 2", "silent now", "only pol", "frobnicate"}) {
    EXPECT_FALSE(Run(line).empty()) << line;
  }
  EXPECT_EQ(engine.faults().extraDelay, microseconds(0));
  EXPECT_FALSE(engine.faults().silent);
  EXPECT_TRUE(engine.faults().unanswered.none());
  EXPECT_FALSE(engine.NextDue());
}

TEST_F(Console, ShowListsTheNames) {
  engine.SetPreset(2, DspSettings{}, "Bass boost");
  EXPECT_NE(Run("show").find("2: Bass boost\n"), std::string::npos);
}

}  // namespace
}  // namespace korvel::sim
