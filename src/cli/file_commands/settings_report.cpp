/*
 * Builds the readable report of one set of settings as a single string. SettingsReport walks the
 * channels in index order and AppendChannel adds each one's lines to the shared string, turning
 * stored indexes into text through the model's tables and name lists. Output channels get one more
 * line than the others.
 */
#include "cli/file_commands/settings_report.h"

#include <string_view>

#include "model/value_texts.h"
#include "model/decimal_text.h"
#include "model/value_lists.h"
#include "model/value_tables.h"

namespace korvel {

namespace {

std::string CrossoverText(std::string_view name, int frequency, int type) {
  return std::string(name) + " " + TableText(FrequencyTable, frequency) + " Hz " +
         OrRaw(ListText(CrossoverTypeNames, type), type);
}

void AppendChannel(std::string& out, const DspSettings& s, int c) {
  out += std::string(ChannelNames[c]) + ": gain " + TableText(ChannelGainTable, s.gainIndex[c]) +
         " dB, delay " + FormatDelayMs(s.delaySteps[c]) + ", " +
         (s.mute[c] ? "muted" : "not muted") + ", " + (s.polarity[c] ? "Pol-" : "Pol+") + "\n";
  out += "  " + CrossoverText("HPF", s.hpfFreqIndex[c], s.hpfType[c]) + ", " +
         CrossoverText("LPF", s.lpfFreqIndex[c], s.lpfType[c]) + "\n";
  for (int n = 0; n < kBandsPerChannel; ++n) {
    // n counts within the channel and b across all channels: the band arrays are indexed by b,
    // while the printed number is n + 1, so a channel's first band is "Band 1".
    const int b = BandIndexOf(c, n);
    out += "  Band " + std::to_string(n + 1) + ": " +
           TableText(FrequencyTable, s.bandFreqIndex[b]) + " Hz, " +
           TableText(EqGainTable, s.ActiveBandGain(b)) + " dB, Q " +
           TableText(QTable, s.bandQIndex[b]) + ", " +
           OrRaw(ListText(BandTypeNames, s.bandType[b]), s.bandType[b]) + "\n";
  }
  // Must come before ChannelToOutput: the routing and limiter arrays are indexed by output, not by
  // channel, and other channels have no entry there.
  if (!IsOutputChannel(c)) return;
  const int o = ChannelToOutput(c);
  out += "  Routing " + OrRaw(ListText(MixSourceNames, s.mixSource[o]), s.mixSource[o]) +
         ", limiter " + OrRaw(LimiterThresholdText(s.limiterThreshold[o]), s.limiterThreshold[o]) +
         ", attack " + OrRaw(LimiterAttackText(s.limiterAttack[o]), s.limiterAttack[o]) +
         ", release " +
         OrRaw(ListText(LimiterReleaseNames, s.limiterRelease[o]), s.limiterRelease[o]) +
         ", ratio " + OrRaw(ListText(LimiterRatioNames, s.limiterRatio[o]), s.limiterRatio[o]) +
         "\n";
}

}  // namespace

std::string SettingsReport(const DspSettings& settings) {
  std::string out;
  for (int c = 0; c < kChannelCount; ++c) AppendChannel(out, settings, c);
  return out;
}

}  // namespace korvel
