/*
 * Checks when the simulated processor's reply bytes fall due on a 9600 baud line. Time is passed
 * in as plain numbers: Receive queues a reply, NextDue names the moment of its next byte, and
 * TakeDue removes the bytes due by a given time, so nothing here waits.
 */
#include <gtest/gtest.h>

#include "protocol/message_catalogue.h"
#include "sim/processor_engine.h"

namespace korvel::sim {
namespace {

using std::chrono::microseconds;

// 10 bits at 9600 baud: byte k (from 1) has gone out after ceil(k * 10^7 / 9600) us.
constexpr microseconds kTurnaround{3000};
constexpr microseconds kFirstByte{1042};     // 1041.67 rounded up
constexpr microseconds kTwentyBytes{20834};  // 20833.3
constexpr microseconds kImageBytes{587500};  // 564 bytes

TEST(WirePace, AReplyStartsAfterTheTurnaroundAndLeavesAByteAtATime) {
  ProcessorEngine engine;
  const microseconds t0{5'000'000};
  engine.Receive(PollRequest(), t0);
  ASSERT_EQ(engine.NextDue(), t0 + kTurnaround + kFirstByte);
  EXPECT_TRUE(engine.TakeDue(t0 + kTurnaround + kFirstByte - microseconds(1)).empty());
  EXPECT_EQ(engine.TakeDue(t0 + kTurnaround + kFirstByte).size(), 1u);
  // Byte 1 is already taken and byte 20 is due a microsecond later, which leaves bytes 2 to 19.
  EXPECT_EQ(engine.TakeDue(t0 + kTurnaround + kTwentyBytes - microseconds(1)).size(), 18u);
  EXPECT_EQ(engine.TakeDue(t0 + kTurnaround + kTwentyBytes).size(), 1u);
  EXPECT_EQ(engine.NextDue(), std::nullopt);
}

TEST(WirePace, ARequestDuringAReplyIsAnsweredAfterIt) {
  ProcessorEngine engine;
  const microseconds t0{0};
  engine.Receive(CurrentSettingsRequest(), t0);
  engine.Receive(PollRequest(), t0 + microseconds(10'000));
  const microseconds imageDone = t0 + kTurnaround + kImageBytes;
  EXPECT_EQ(engine.TakeDue(imageDone).size(), 564u);
  // The poll came at 10 ms, in the middle of the image, so its turnaround has long passed and its
  // first byte follows the image directly.
  EXPECT_EQ(engine.NextDue(), imageDone + kFirstByte);
  EXPECT_EQ(engine.TakeDue(imageDone + kTwentyBytes).size(), 20u);
}

TEST(WirePace, FastModeHasEverythingDueAtOnce) {
  ProcessorEngine engine({.fast = true});
  engine.Receive(CurrentSettingsRequest(), microseconds(7));
  engine.Receive(PollRequest(), microseconds(7));
  EXPECT_EQ(engine.NextDue(), microseconds(7));
  EXPECT_EQ(engine.TakeDue(microseconds(7)).size(), 564u + 20u);
}

TEST(WirePace, ADelayFaultPostponesTheReply) {
  ProcessorEngine engine;
  engine.faults().extraDelay = microseconds(250'000);
  engine.Receive(PollRequest(), microseconds(0));
  // The fault adds to the turnaround: 3000 + 250000 + 1042 = 254042 us.
  EXPECT_EQ(engine.NextDue(), kTurnaround + microseconds(250'000) + kFirstByte);
}

}  // namespace
}  // namespace korvel::sim
