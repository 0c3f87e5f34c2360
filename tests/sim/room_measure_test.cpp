// The simulated processor in its room, measured with the program's own
// measuring maths: offline here, through a real sound server in the rig test.

#include <gtest/gtest.h>

#include "measuring/impulse_response.h"
#include "measuring/sweep.h"
#include "sim/room_known_answers.h"
#include "sim/simulated_sound.h"

namespace korvel::sim {
namespace {

// What the microphone records of the sweep played into the processor.
std::vector<float> Recorded(const Room& room, const DspSettings& settings,
                            const std::vector<float>& signal) {
  SimulatedSound sound(room, 1, 1);
  sound.mailbox().Post(settings);
  std::vector<float> recorded(signal.size());
  constexpr std::size_t kBlock = 480;
  for (std::size_t done = 0; done < signal.size(); done += kBlock) {
    const std::size_t n = std::min(kBlock, signal.size() - done);
    sound.Process(signal.data() + done, recorded.data() + done, n);
  }
  return recorded;
}

// Each of the outputs measured alone, the others muted.
std::vector<ImpulseResponse> MeasureEach(const Room& room, const std::vector<int>& outputs) {
  const SweepPlan plan = KnownAnswerSweep();
  std::vector<float> signal = MakeSweep(plan);
  signal.resize(signal.size() + SweepTailFrames(plan), 0.0f);
  std::vector<ImpulseResponse> impulses;
  for (int o : outputs) {
    const auto impulse = Deconvolve(plan, {Recorded(room, Alone(o), signal)});
    EXPECT_TRUE(impulse) << impulse.failure().reason;
    if (impulse) impulses.push_back(*impulse);
  }
  return impulses;
}

TEST(RoomMeasured, TheThreeWayRoomShowsItsDriversResponses) {
  const auto room = LoadRoom(KORVEL_ROOMS "/three-way.json");
  ASSERT_TRUE(room) << room.failure().reason;
  const std::vector<int> outputs = {0, 1, 2};
  const auto impulses = MeasureEach(*room, outputs);
  ASSERT_EQ(impulses.size(), outputs.size());
  ExpectTheRoomsResponses(*room, outputs, impulses);
  for (std::size_t i = 0; i < 3; ++i)
    printf("out %zu error %.3f samples\n", i,
           (ArrivalMs(impulses[i]) - room->outputs[outputs[i]].delayMs) * 48 - 47);
}

TEST(RoomMeasured, TheRoomsDelaysAreFoundAndUndone) {
  const auto room = ParseRoom(kDelaysRoom);
  ASSERT_TRUE(room) << room.failure().reason;
  const std::vector<int> outputs = {0, 1, 2};
  const auto impulses = MeasureEach(*room, outputs);
  ASSERT_EQ(impulses.size(), outputs.size());
  ExpectTheRoomsResponses(*room, outputs, impulses);
  std::vector<double> arrivals;
  for (const ImpulseResponse& impulse : impulses) arrivals.push_back(ArrivalMs(impulse));
  ExpectTheRoomsArrivals(*room, outputs, arrivals);
}

}  // namespace
}  // namespace korvel::sim
