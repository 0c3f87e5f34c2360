#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "model/dsp_settings.h"
#include "protocol/message_catalogue.h"

namespace korvel {

inline constexpr std::size_t kParameterDataBytes = 8;
using ParameterData = std::array<std::uint8_t, kParameterDataBytes>;

// Visits every field a parameter write of the target carries, with its byte
// in the eight data bytes; `wide` marks the 16-bit values (low byte first).
// The one description of the parameter groups' bytes: the program's builders
// write by it and the simulated processor reads by it. Bytes not visited are
// sent as 0 and ignored when received.
template <class Settings, class Visit>
void ForEachParameterField(Settings& s, const SlotTarget& target, Visit visit) {
  const int c = target.channel;
  switch (target.content) {
    case ParameterGroup::ChannelSettings:
      visit(0, s.mute[c], false);
      visit(1, s.polarity[c], false);
      visit(2, s.gainIndex[c], false);
      if (IsOutputChannel(c)) visit(3, s.mixSource[ChannelToOutput(c)], false);
      visit(4, s.delaySteps[c], true);
      return;
    case ParameterGroup::Crossover:
      visit(0, s.hpfFreqIndex[c], false);
      visit(1, s.hpfType[c], false);
      visit(2, s.lpfFreqIndex[c], false);
      visit(3, s.lpfType[c], false);
      return;
    case ParameterGroup::Limiter: {
      const int o = ChannelToOutput(c);
      visit(0, s.limiterThreshold[o], false);
      visit(1, s.limiterAttack[o], false);
      visit(2, s.limiterRelease[o], false);
      visit(3, s.limiterRatio[o], false);
      return;
    }
    case ParameterGroup::Band: {
      const int b = target.band;
      visit(0, s.bandFreqIndex[b], false);
      visit(1, s.bandType[b], false);
      visit(2, s.bandPeqGainIndex[b], true);
      visit(4, s.bandShelfGainIndex[b], true);
      visit(6, s.bandQIndex[b], false);
      return;
    }
  }
}

// The eight data bytes of the target's write, filled from the settings.
ParameterData EncodeParameterData(const DspSettings& settings, const SlotTarget& target);

// Sets the fields the target's write carries from its eight data bytes.
void ApplyParameterData(std::span<const std::uint8_t, kParameterDataBytes> data,
                        const SlotTarget& target, DspSettings& settings);

// The parameter slot whose write goes to the channel with the group byte;
// nullopt when no slot does.
std::optional<SlotTarget> ParameterTargetOf(int channel, int groupByte);

}  // namespace korvel
