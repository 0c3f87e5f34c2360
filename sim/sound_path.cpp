/*
 * Runs sound through the channels as the settings say, and passes those settings between threads.
 * SettingsMailbox holds the latest post until the sound's side takes it and gives it to
 * SoundPath::Apply. Apply turns the settings into coefficients, a gain factor and a delay for each
 * channel, and Process uses these block by block. Both work on the same channel state without a
 * lock, so they must be called from one thread or otherwise kept apart.
 */
#include "sim/sound_path.h"

#include <algorithm>
#include <cmath>

#include "eq/band_filter.h"
#include "eq/crossover_filter.h"
#include "model/decimal_text.h"
#include "model/value_lists.h"
#include "model/value_tables.h"
#include "sim/half_band.h"

namespace korvel::sim {

// A second post before a take replaces the first, so the sound's side sees only the newest
// settings.
void SettingsMailbox::Post(const DspSettings& settings) {
  const std::lock_guard lock(mutex_);
  posted_ = settings;
  fresh_ = true;
}

bool SettingsMailbox::TakeInto(DspSettings& settings) {
  const std::unique_lock lock(mutex_, std::try_to_lock);
  // The lock is tested first because fresh_ may be read only while it is held. When the lock is
  // not had, fresh_ stays set and a later call still finds the post.
  if (!lock || !fresh_) return false;
  settings = posted_;
  fresh_ = false;
  return true;
}

namespace {

int MaxDelaySteps(int channel) {
  return IsOutputChannel(channel) ? kMaxOutputDelaySteps : kMaxInputDelaySteps;
}

// What shapes a channel's filters; any other field changes no coefficient.
bool SameFilters(const DspSettings& a, const DspSettings& b, int c) {
  if (a.hpfFreqIndex[c] != b.hpfFreqIndex[c] || a.hpfType[c] != b.hpfType[c] ||
      a.lpfFreqIndex[c] != b.lpfFreqIndex[c] || a.lpfType[c] != b.lpfType[c]) {
    return false;
  }
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int band = BandIndexOf(c, n);
    // The gain is compared as ActiveBandGain gives it, the same value SectionsOf designs with, so
    // the two must stay in step.
    if (a.bandFreqIndex[band] != b.bandFreqIndex[band] || a.bandType[band] != b.bandType[band] ||
        a.ActiveBandGain(band) != b.ActiveBandGain(band) ||
        a.bandQIndex[band] != b.bandQIndex[band]) {
      return false;
    }
  }
  return true;
}

// The channel's gain, polarity and mute as one factor.
double ChannelFactor(const DspSettings& s, int c) {
  // Mute gives a factor of 0 whatever the gain. Otherwise the decibels become an amplitude: -20 dB
  // is 0.1, or -0.1 with the polarity reversed.
  if (s.mute[c]) return 0;
  const double gain =
      std::pow(10.0, ChannelGainTable[LimitIndex(s.gainIndex[c], kLastChannelGain)] / 20);
  return s.polarity[c] ? -gain : gain;
}

using ChannelSections = std::array<BiquadSection, FilterChain::kMaxSections>;
// SectionsOf writes through an iterator with no bounds check; this keeps the bands and both
// crossovers exactly as many as the array holds.
static_assert(kBandsPerChannel + 2 * std::tuple_size_v<CrossoverSections> ==
              FilterChain::kMaxSections);

// The engine may hold any byte a host wrote; a table is read inside its range.
// No allocation: this runs on the sound's thread.
ChannelSections SectionsOf(const DspSettings& s, int c) {
  ChannelSections sections;
  auto next = sections.begin();
  for (int n = 0; n < kBandsPerChannel; ++n) {
    const int band = BandIndexOf(c, n);
    *next++ = BandSection(LimitIndex(s.bandType[band], kLastBandType),
                          FrequencyTable[LimitIndex(s.bandFreqIndex[band], kLastEditableFrequency)],
                          EqGainTable[LimitIndex(s.ActiveBandGain(band), kLastEqGain)],
                          QTable[LimitIndex(s.bandQIndex[band], kLastQ)]);
  }
  for (const CrossoverPass pass : {CrossoverPass::HighPass, CrossoverPass::LowPass}) {
    const bool high = pass == CrossoverPass::HighPass;
    const int index =
        LimitIndex((high ? s.hpfFreqIndex : s.lpfFreqIndex)[c], kLastEditableFrequency);
    // At the table's ends the filter is off: the sound passes (the drawing
    // moves its corner out of sight, a low-pass beyond half the rate, which
    // would not be stable if it ran).
    if (index == (high ? 0 : kLastEditableFrequency)) continue;
    const CrossoverSections crossover = CrossoverFilter(
        pass, LimitIndex((high ? s.hpfType : s.lpfType)[c], kLastCrossoverType), index);
    next = std::copy(crossover.begin(), crossover.end(), next);
  }
  return sections;
}

}  // namespace

std::size_t DelaySamples(int channel, int steps) {
  // Steps out of range are clamped, so the result never exceeds what the constructor sized the
  // delay line for.
  const int clamped = std::clamp(steps, 0, MaxDelaySteps(channel));
  return static_cast<std::size_t>(std::lround(clamped * kDelayStepMs * kProcessorRate / 1000.0));
}

SoundPath::SoundPath() {
  for (int c = 0; c < kChannelCount; ++c) {
    channels_[c].delay = DelayLine(DelaySamples(c, MaxDelaySteps(c)));
    // Designed here because Apply below compares settings_ with itself, finds no difference and
    // would leave the filters undesigned. Apply still sets the gains and delays.
    channels_[c].filters.Design(SectionsOf(settings_, c));
  }
  Apply(settings_);
}

void SoundPath::Apply(const DspSettings& settings) {
  for (int c = 0; c < kChannelCount; ++c) {
    // Compared with the settings of the previous Apply, so a change of gain, mute, delay or
    // routing alone does not redesign a filter.
    if (!SameFilters(settings_, settings, c)) channels_[c].filters.Design(SectionsOf(settings, c));
    channels_[c].gain = ChannelFactor(settings, c);
    channels_[c].delay.SetDelay(DelaySamples(c, settings.delaySteps[c]));
  }
  // Stored last, as the loop needs the old settings to compare with. Process reads the routing
  // from here.
  settings_ = settings;
}

void SoundPath::Channel::Run(std::span<double> samples) {
  filters.Process(samples);
  filters.FlushTiny();
  // The gain comes before the delay, so samples already in the delay line keep the gain they went
  // in with.
  for (double& x : samples) x *= gain;
  delay.Process(samples);
}

void SoundPath::Process(std::span<const double> in1, std::span<const double> in2,
                        const std::array<std::span<double>, kOutputCount>& outputs) {
  const std::size_t n = in1.size();
  const std::array<std::span<double>, kInputCount> inputs = {std::span(inputs_[0]).first(n),
                                                             std::span(inputs_[1]).first(n)};
  // The channels work in place, so the read-only inputs are copied first. The copies hold
  // kMaxBlock samples, which a block must not exceed.
  std::copy(in1.begin(), in1.end(), inputs[0].begin());
  std::copy(in2.begin(), in2.end(), inputs[1].begin());
  // Both inputs must be finished before the outputs start, since an output can draw on either.
  for (int i = 0; i < kInputCount; ++i) channels_[i].Run(inputs[i]);
  for (int o = 0; o < kOutputCount; ++o) {
    const std::span<double> out = outputs[o];
    const int source = settings_.mixSource[o];
    for (std::size_t k = 0; k < n; ++k) {
      // A source that is none of the three routings leaves both terms at 0. With both inputs the
      // samples are added without scaling: 0.3 and 0.4 give 0.7.
      const double a = source == kRoutedFromIn1 || source == kRoutedFromBoth ? inputs[0][k] : 0.0;
      const double b = source == kRoutedFromIn2 || source == kRoutedFromBoth ? inputs[1][k] : 0.0;
      out[k] = a + b;
    }
    channels_[OutputToChannel(o)].Run(out);
  }
}

}  // namespace korvel::sim
