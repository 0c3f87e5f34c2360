#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "eq/biquad_section.h"
#include "model/dsp_settings.h"
#include "model/result.h"
#include "sim/delay_line.h"
#include "sim/filter_chain.h"

namespace korvel::sim {

// A room file is read only up to this size (a few outputs of a few filters
// are a few hundred bytes).
inline constexpr std::size_t kRoomFileMaxBytes = 64 * 1024;
inline constexpr double kRoomMaxDelayMs = 1000;
inline constexpr std::size_t kRoomMaxFilters = FilterChain::kMaxSections;

// What a loudspeaker on an output does to its sound before the microphone
// hears it: a delay (its distance) and filters (the driver's response).
struct RoomOutput {
  bool heard = false;  // an output the room does not name has no loudspeaker
  double delayMs = 0;
  std::vector<BiquadSection> filters;
};

struct Room {
  std::array<RoomOutput, kOutputCount> outputs;
  // What was taken otherwise than written ("taken as the 6 dB shelf"), one line each.
  std::vector<std::string> notes;
};

// No room at all: the four outputs heard as they are, summed.
Room StraightRoom();

// JSON: an object by output name ("Out 1" .. "Out 4"), each an object with
// "delayMs" (a number, 0..1000) and "filters" (filter lines as filter files
// write them after "Filter:", "ON PK Fc 80 Hz Gain 6 dB Q 4"), both optional.
// A fault fails naming its key or filter.
Result<Room> ParseRoom(std::string_view text);
// The file read whole, at most kRoomFileMaxBytes.
Result<Room> LoadRoom(const std::string& path);

// The room's sound at 96 kHz: each output through its filters and delay, the
// heard ones summed.
class RoomSound {
 public:
  explicit RoomSound(const Room& room);

  // Every output as long as `sum`, at most kMaxBlock samples; the outputs
  // are filtered in place.
  void Process(const std::array<std::span<double>, kOutputCount>& outputs, std::span<double> sum);

 private:
  struct Speaker {
    bool heard = false;
    FilterChain filters;
    DelayLine delay;
  };
  std::array<Speaker, kOutputCount> speakers_;
};

}  // namespace korvel::sim
