#pragma once

#include <array>
#include <mutex>
#include <span>

#include "model/dsp_settings.h"
#include "sim/delay_line.h"
#include "sim/filter_chain.h"

namespace korvel::sim {

// The held settings from the engine's thread to the sound's: the engine
// posts, the sound takes them at the start of a block without ever waiting
// (a post in progress is taken at the next block).
class SettingsMailbox {
 public:
  void Post(const DspSettings& settings);
  // True, with `settings` replaced, when a post came since the last take.
  bool TakeInto(DspSettings& settings);

 private:
  std::mutex mutex_;
  DspSettings posted_;
  bool fresh_ = false;
};

// The samples a channel's delay steps stand for at 96 kHz, the nearest whole
// sample (within a quarter of a step), the steps clamped to the channel's range.
std::size_t DelaySamples(int channel, int steps);

// The processor's six channels run on sound at 96 kHz: each input through its
// bands, crossover, gain, polarity, mute and delay; each output fed from
// In 1, In 2 or both as its routing says (0, "OFF", feeds it nothing), then
// the same. The limiters are not run.
class SoundPath {
 public:
  SoundPath();

  // Re-designs the filters of the channels whose bands or crossover changed.
  void Apply(const DspSettings& settings);

  // Equal lengths, at most kMaxBlock samples each.
  void Process(std::span<const double> in1, std::span<const double> in2,
               const std::array<std::span<double>, kOutputCount>& outputs);

  static constexpr std::size_t kMaxBlock = 4096;

 private:
  struct Channel {
    FilterChain filters;
    DelayLine delay;
    double gain = 1;  // with polarity and mute
    void Run(std::span<double> samples);
  };
  DspSettings settings_;
  std::array<Channel, kChannelCount> channels_;
  std::array<std::array<double, kMaxBlock>, kInputCount> inputs_{};
};

}  // namespace korvel::sim
