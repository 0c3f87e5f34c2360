/*
 * Changes band and crossover settings in the session's model, then reports each change to the
 * session, which must find the new value already stored.
 */
#include "editing/channel_editing.h"

#include "editing/numeric_field.h"
#include "model/value_lists.h"

namespace korvel {

bool QFieldEnabled(const DspSettings& settings, int band) {
  return settings.bandType[band] == kPeakingBand;
}

std::string QFieldText(const DspSettings& settings, int band) {
  // The empty text goes with the disabled field of a shelf.
  if (!QFieldEnabled(settings, band)) return {};
  return FieldText(settings, {NumericField::BandQ, band});
}

void SetBandType(EditingSession& session, int band, int type) {
  session.settings().bandType[band] = type;
  session.BandChanged(band);
}

void SetCrossoverType(EditingSession& session, int channel, CrossoverSide side, int type) {
  DspSettings& settings = session.settings();
  (side == CrossoverSide::HighPass ? settings.hpfType : settings.lpfType)[channel] = type;
  session.CrossoverChanged(channel, side);
}

void ResetChannelBands(EditingSession& session, int channel) {
  const EditStepScope step(session, "Reset " + std::string(ChannelNames[channel]) + " filters");
  // Two loops, so that the whole channel holds its defaults before the first BandChanged; one loop
  // would report bands while later ones were still old.
  for (int n = 0; n < kBandsPerChannel; ++n) session.settings().ResetBand(BandIndexOf(channel, n));
  for (int n = 0; n < kBandsPerChannel; ++n) session.BandChanged(BandIndexOf(channel, n));
}

}  // namespace korvel
