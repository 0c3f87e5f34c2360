/*
 * Fills a settings object with its starting values, resets single bands, reads or writes the gain
 * a band's type puts in force, and copies one channel onto another. The band arrays are flat,
 * eight bands per channel in channel order, while the mix and limiter arrays are indexed by output
 * number, so the output copy works with two index schemes. Indexes must already be in range, as
 * the methods use them unchecked.
 */
#include "model/dsp_settings.h"

#include "model/value_lists.h"
#include "model/value_tables.h"

namespace korvel {

namespace {
constexpr int kZeroDbEqGain = 120;
constexpr int kZeroDbChannelGain = 120;
constexpr int kQ1 = 4;

// Everything the copy moves except the channel gain, which only outputs copy.
void CopyCommonFields(DspSettings& s, int source, int destination) {
  s.mute[destination] = s.mute[source];
  s.polarity[destination] = s.polarity[source];
  s.delaySteps[destination] = s.delaySteps[source];
  s.hpfFreqIndex[destination] = s.hpfFreqIndex[source];
  s.hpfType[destination] = s.hpfType[source];
  s.lpfFreqIndex[destination] = s.lpfFreqIndex[source];
  s.lpfType[destination] = s.lpfType[source];
  for (int band = 0; band < kBandsPerChannel; ++band) {
    // Band 2 of channel 3 sits at 3 * 8 + 2 = 26.
    const int from = BandIndexOf(source, band);
    const int to = BandIndexOf(destination, band);
    s.bandFreqIndex[to] = s.bandFreqIndex[from];
    s.bandType[to] = s.bandType[from];
    // Both gains move, not just the one in force, so a later type change gives the same result on
    // either channel.
    s.bandPeqGainIndex[to] = s.bandPeqGainIndex[from];
    s.bandShelfGainIndex[to] = s.bandShelfGainIndex[from];
    s.bandQIndex[to] = s.bandQIndex[from];
  }
}
}  // namespace

void DspSettings::ResetToDefaults() {
  mute.fill(0);
  polarity.fill(0);
  gainIndex.fill(kZeroDbChannelGain);
  delaySteps.fill(0);
  hpfFreqIndex.fill(0);
  hpfType.fill(kButterworth12);
  lpfFreqIndex.fill(kLastEditableFrequency);
  lpfType.fill(kButterworth12);
  mixSource.fill(kRoutedFromIn1);
  limiterThreshold.fill(0);
  limiterAttack.fill(0);
  limiterRelease.fill(0);
  limiterRatio.fill(0);
  for (int band = 0; band < kBandCount; ++band) ResetBand(band);
}

void DspSettings::ResetBand(int band) {
  // The flat index is reduced to the position within its channel: band 26 gives 26 % 8 = 2, hence
  // table index 57.
  bandFreqIndex[band] = kDefaultBandFrequencies[band % kBandsPerChannel];
  bandType[band] = kPeakingBand;
  bandPeqGainIndex[band] = kZeroDbEqGain;
  bandShelfGainIndex[band] = kZeroDbEqGain;
  bandQIndex[band] = kQ1;
}

int DspSettings::ActiveBandGain(int band) const {
  return bandType[band] == kPeakingBand ? bandPeqGainIndex[band] : bandShelfGainIndex[band];
}

// The band's current type picks the array, so a caller that changes both must set the type first;
// the other gain keeps its value.
void DspSettings::SetActiveBandGain(int band, int index) {
  (bandType[band] == kPeakingBand ? bandPeqGainIndex : bandShelfGainIndex)[band] = index;
}

void DspSettings::CopyInputChannel(int source, int destination) {
  CopyCommonFields(*this, source, destination);
}

void DspSettings::CopyOutputChannel(int sourceOutput, int destinationOutput) {
  // The shared fields and the gain need the channel index, the mix and limiter fields the plain
  // output number: output 1 is channel 3.
  const int source = OutputToChannel(sourceOutput);
  const int destination = OutputToChannel(destinationOutput);
  CopyCommonFields(*this, source, destination);
  gainIndex[destination] = gainIndex[source];
  mixSource[destinationOutput] = mixSource[sourceOutput];
  limiterThreshold[destinationOutput] = limiterThreshold[sourceOutput];
  limiterAttack[destinationOutput] = limiterAttack[sourceOutput];
  limiterRelease[destinationOutput] = limiterRelease[sourceOutput];
  limiterRatio[destinationOutput] = limiterRatio[sourceOutput];
}

}  // namespace korvel
