// libFuzzer target: any room file given to korvel-sim --room. It must be
// refused in words, or make a room whose sound stays finite and bounded.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sim/room.h"

using namespace korvel;
using namespace korvel::sim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto room = ParseRoom(text);
  if (!room) {
    if (room.failure().reason.empty()) std::abort();
    return 0;
  }
  RoomSound sound(*room);
  constexpr std::size_t kBlock = 2048;
  std::array<std::vector<double>, kOutputCount> outputs;
  std::vector<double> sum(kBlock);
  for (auto& output : outputs) {
    output.assign(kBlock, 0.0);
    output[0] = 1;
  }
  std::array<std::span<double>, kOutputCount> spans;
  for (int o = 0; o < kOutputCount; ++o) spans[o] = outputs[o];
  sound.Process(spans, sum);
  for (double x : sum) {
    if (!std::isfinite(x) || std::abs(x) > 1e6) std::abort();
  }
  return 0;
}
