#pragma once

#include <array>

namespace korvel {

inline constexpr int kChannelCount = 6;  // In 1, In 2, Out 1 .. Out 4
inline constexpr int kInputCount = 2;
inline constexpr int kOutputCount = 4;
inline constexpr int kBandsPerChannel = 8;
inline constexpr int kBandCount = kChannelCount * kBandsPerChannel;

inline constexpr int kMaxInputDelaySteps = 8191;
inline constexpr int kMaxOutputDelaySteps = 1440;

constexpr int OutputToChannel(int output) { return output + kInputCount; }
constexpr int ChannelToOutput(int channel) { return channel - kInputCount; }
constexpr bool IsOutputChannel(int channel) { return channel >= kInputCount; }
constexpr int BandIndexOf(int channel, int band) { return channel * kBandsPerChannel + band; }

inline constexpr std::array<int, kBandsPerChannel> kDefaultBandFrequencies = {0,   33,  57,  80,
                                                                              112, 136, 160, 174};

// Every processor parameter as the device holds it: table indexes, list
// positions and 0/1 flags. The 16-bit values (delay, both band gains) are
// split into bytes on demand with LowByte/HighByte, so the byte views can
// never disagree with the value.
struct DspSettings {
  template <int N>
  using Row = std::array<int, N>;

  // Per channel, indexed by ChannelIndex.
  Row<kChannelCount> mute{};
  Row<kChannelCount> polarity{};
  Row<kChannelCount> gainIndex{};
  Row<kChannelCount> delaySteps{};
  Row<kChannelCount> hpfFreqIndex{};
  Row<kChannelCount> hpfType{};
  Row<kChannelCount> lpfFreqIndex{};
  Row<kChannelCount> lpfType{};

  // Per output, indexed by OutputIndex.
  Row<kOutputCount> mixSource{};
  Row<kOutputCount> limiterThreshold{};
  Row<kOutputCount> limiterAttack{};
  Row<kOutputCount> limiterRelease{};
  Row<kOutputCount> limiterRatio{};

  // Per band, indexed by BandIndex.
  Row<kBandCount> bandFreqIndex{};
  Row<kBandCount> bandType{};
  Row<kBandCount> bandPeqGainIndex{};
  Row<kBandCount> bandShelfGainIndex{};
  Row<kBandCount> bandQIndex{};

  DspSettings() { ResetToDefaults(); }

  void ResetToDefaults();
  void ResetBand(int band);

  void SetDelay(int channel, int steps) { delaySteps[channel] = steps; }

  // The gain in force: the peaking gain for "PEQ", the shelf gain otherwise.
  int ActiveBandGain(int band) const;
  void SetActiveBandGain(int band, int index);

  // The fields the processor copies for its channel-copy command.
  void CopyInputChannel(int source, int destination);
  void CopyOutputChannel(int sourceOutput, int destinationOutput);

  bool operator==(const DspSettings&) const = default;
};

}  // namespace korvel
