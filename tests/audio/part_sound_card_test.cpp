/*
 * Tests a sound card whose workings come from a separately loaded part, when that part cannot be
 * had: Stop may still be called, and Devices and Start both fail with the same reason.
 */
#include "audio/part_sound_card.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

TEST(PartSoundCard, APartThatCannotGiveACardIsSaidInWordsByEveryCall) {
  const struct {
    const char* part;
    const char* why;
  } kCases[] = {
      {"korvel_no_such_part", "none of its folders"},
      // A part, but not the sound part.
      {"korvel_test_part", "has no function korvel_sound_make_card"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.part);
    PartSoundCard card(c.part);
    card.Stop();  // nothing loaded, nothing to stop
    auto devices = card.Devices();
    ASSERT_FALSE(devices.ok());
    const std::string& said = devices.failure().reason;
    // rfind from position 0 can match only at the very start, so this checks a prefix; the cause
    // follows it.
    EXPECT_EQ(said.rfind("The sound part of the program could not be loaded: ", 0), 0u) << said;
    EXPECT_NE(said.find(c.why), std::string::npos) << said;
    auto started = card.Start(
        {}, [](const float*, float*, std::size_t) {}, [](std::string) {});
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(started.failure().reason, said);
  }
}

}  // namespace
}  // namespace korvel
