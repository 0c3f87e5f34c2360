/*
 * Fills the simulated processor with its starting presets. Each preset is built from default
 * settings with a few fields changed, and figures in hertz, decibels and Q are turned into the
 * nearest index of the matching value table, so a stored value may differ slightly from the one
 * written here.
 */
#include "sim/factory_presets.h"

#include "model/value_lists.h"
#include "model/value_tables.h"

namespace korvel::sim {

namespace {

int Frequency(double hertz) {
  return NearestTableIndex(FrequencyTable, kLastEditableFrequency, hertz);
}
int EqGain(double decibels) { return NearestTableIndex(EqGainTable, kLastEqGain, decibels); }
int Q(double q) { return NearestTableIndex(QTable, kLastQ, q); }

void SetBand(DspSettings& s, int channel, int band, int type, double hertz, double decibels,
             double q) {
  const int b = BandIndexOf(channel, band);
  s.bandType[b] = type;
  s.bandFreqIndex[b] = Frequency(hertz);
  // The type is stored first, because SetActiveBandGain is given only the band and a gain index
  // and must take anything else it needs from `s`.
  s.SetActiveBandGain(b, EqGain(decibels));
  s.bandQIndex[b] = Q(q);
}

DspSettings BassBoost() {
  DspSettings s;
  for (int in = 0; in < kInputCount; ++in) SetBand(s, in, 0, kLowShelfBand, 100, 6, 0.8);
  return s;
}

DspSettings Vocal() {
  DspSettings s;
  for (int in = 0; in < kInputCount; ++in) {
    s.hpfFreqIndex[in] = Frequency(80);
    s.hpfType[in] = kButterworth12;
    SetBand(s, in, 1, kPeakingBand, 250, -3, 1.0);
    SetBand(s, in, 4, kPeakingBand, 2500, 4, 1.4);
  }
  return s;
}

// Out 1 and Out 2 above 80 Hz, Out 3 a subwoofer fed by both inputs below it.
DspSettings SubAndSatellites() {
  DspSettings s;
  for (int out = 0; out < 2; ++out) {
    s.hpfFreqIndex[OutputToChannel(out)] = Frequency(80);
    s.hpfType[OutputToChannel(out)] = kLinkwitzRiley24;
  }
  const int sub = OutputToChannel(2);
  s.lpfFreqIndex[sub] = Frequency(80);
  s.lpfType[sub] = kLinkwitzRiley24;
  // mixSource is indexed by output, so Out 3 is 2 here, while the filter arrays above need the
  // channel index from OutputToChannel.
  s.mixSource[2] = kRoutedFromBoth;
  return s;
}

}  // namespace

void InstallFactoryPresets(ProcessorEngine& engine) {
  const DspSettings flat;
  // Every slot is reset first, so nothing stored earlier survives in the slots that get no named
  // preset below.
  for (int slot = 1; slot <= kPresetSlotCount; ++slot) engine.SetPreset(slot, flat, "");
  engine.SetPreset(1, flat, "Flat");
  engine.SetPreset(2, BassBoost(), "Bass boost");
  engine.SetPreset(3, Vocal(), "Vocal");
  engine.SetPreset(4, SubAndSatellites(), "Sub + Sat 80 Hz");
  engine.settings() = flat;
  engine.SetActivePreset(1);
}

}  // namespace korvel::sim
